#pragma once

#include "enemies/beams/BeamParts.h"
#include "enemies/beams/ChargedWeapon.h"

// A sniper's beam that bounces off mirrors and kills what it crosses; only walls and bombs stop it. Some of the
// ball's skills fire it too, and then it kills enemies and has the player's colours.
class SnaperGunReflectQueue : public ChargedWeapon {
public:
    static void Describe(engine::Fields<SnaperGunReflectQueue>& fields);

    using EnemyWeapon::SetUser;
    // Before its first shot.
    void SetUser(bool isPlayer) { userIsPlayer = isPlayer; }
    // The most stretches of the beam and, if it has not started yet, of its aim line.
    void SetReflectTime(int stretches) { reflectTime = aimLineReflectTime = stretches; }

private:
    const engine::Template& MuzzleParticle() const override;
    void FireLazer() override;
    void UpdateBeam() override;

    void ScatterSparks();

    bool userIsPlayer = false;
    engine::Template enemyMuzzleParticle;
    engine::Template playerMuzzleParticle;
    int reflectTime = 4;
    float precision = 0.001f;

    std::vector<engine::Vec3> points;
    BeamLines LineRenenderList;
    BeamParts<engine::ParticleSystem> ParticleShapeList;
};
