#pragma once

#include "enemies/beams/BeamParts.h"
#include "enemies/weapons/EnemyWeapon.h"

// A laser that lights after a short wait and then never goes out. It bounces off mirrors and destroys what it ends
// on: the player, an enemy or a bomb.
class LazerGunReflectQueue : public EnemyWeapon {
public:
    static void Describe(engine::Fields<LazerGunReflectQueue>& fields);

private:
    void OnFrame() override;

    void Draw();
    void Burn() const;

    int reflectTime = 4;     // the most stretches that it may have
    float distance = 10.0f;  // of each
    float waitTime = 1.2f;   // seconds left until it lights
    float precision = 0.001f;

    bool waited = false;
    BeamLines LineRenenderList;
    BeamParts<engine::ParticleSystem> ParticleSystemList;
};
