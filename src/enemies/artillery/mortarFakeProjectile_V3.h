#pragma once

#include "enemies/bullets/baseBullet3D.h"
#include "engine/scene/Template.h"

// A mortar's shell. It only seems to fly in an arc: it rises out of view, is put above a spot near its target, and
// falls straight onto a marker that fills as it comes. Its blast spares no enemy.
class mortarFakeProjectile_V3 : public baseBullet3D {
public:
    static void Describe(engine::Fields<mortarFakeProjectile_V3>& fields);

    void MorInit(float _inAirTime, engine::Vec3 _speed, float _scatterRange, engine::Ref<engine::Object> _target);

    // From when its marker shows until it lands.
    bool IsFalling() const { return static_cast<bool>(mortarAimInst); }
    float SecondsToLanding() const { return std::abs(Owner().Position().z / speed.z); }
    float DamageRange() const { return damageRange; }

private:
    void OnFrame() override;
    void OnDrawGizmos(engine::Gizmos& gizmos) override;

    void ProjectileGoingDn(engine::Vec3 fallPos);
    void Fall();
    void OnDeath();
    engine::Routine Explode();

    float damageRange = 1.75f;
    bool showDamageRange = true;
    engine::Template deathParticlePfb;
    float particlePlayTime = 0.6f;  // seconds from the blast until its effect is taken away

    float inAirTime = 1.0f;  // seconds that it rises
    float scatterRange = 0.0f;
    engine::Ref<engine::Object> target;
    float fakeAirTimeRecorder = 0.0f;
    bool goingDnTrigger = false;
    engine::Vec3 fallPosition{};
    engine::Ref<engine::Object> mortarAimInst;
};
