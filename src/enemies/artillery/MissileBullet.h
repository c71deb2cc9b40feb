#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Template.h"
#include "framework/combat/ICombatController.h"

// A missile. It creeps out of its launcher, homes for a while, and then flies straight on. It explodes near its
// target, at whatever is in its way, when it is shot, and at last by itself; the blast spares no enemy.
class MissileBullet : public engine::Component, public ICombatController {
public:
    static void Describe(engine::Fields<MissileBullet>& fields);

    // Without one it stays where it is.
    void SetTarget(engine::Ref<engine::Object> newTarget) { target = newTarget; }
    float ExplosionArea() const { return explosionArea; }

    ::CombatType CombatType() const override { return ::CombatType::Bullet; }
    // Any damage but a plain blow sets it off.
    void Damage(int blood, Vexa::Data::DamageType damageType) override;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnDrawGizmos(engine::Gizmos& gizmos) override;

    void Fly();
    bool IsBlocked() const;
    void Touch(const engine::Object& other);
    void Collide();
    engine::Vec3 Nose() const;

    engine::LayerMask triggerLayer;  // what it feels ahead of it
    float moveSpeed = 5.0f;
    float rotateSpeed = 1.0f;  // quarter turns a second
    // Its age in seconds when it begins to home, stops homing, and explodes.
    float lanuchTime = 1.0f;
    float traceTime = 3.0f;
    float existTime = 5.0f;
    float explosionArea = 2.0f;
    bool showExplosionArea = true;
    engine::Template trailParticlePfb;  // with a ParticleLife that is switched off
    engine::Template explosionParticle;

    engine::Ref<engine::Object> target;
    engine::Ref<engine::Object> trailParticle;
    float timeRecorder = 0.0f;
    bool boomed = false;
};
