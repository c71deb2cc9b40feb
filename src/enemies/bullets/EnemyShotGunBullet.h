#pragma once

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"

namespace engine {
class TrailRenderer;
}

// A shotgun pellet that is only for show: it slows along a curve, hurts nobody, and vanishes about halfway through
// its `existTime`.
class EnemyShotGunBullet : public engine::Component {
public:
    using Callback = engine::Action<EnemyShotGunBullet&>;

    static void Describe(engine::Fields<EnemyShotGunBullet>& fields);

    void Init(engine::Vec2 newVelocity, Callback onBulletDestroy = {});
    // Hands it to its callback, or without one to the pool.
    void BulletDestroy();

    // Takes note of the curve's keys.
    void perpareForAnim() { animLength = animCur.Keys().size(); }
    // Ages it by a step of a life of `time` seconds, which may end it, and answers the share of its speed that is left.
    float FallOffSpeed(float time);

private:
    void OnStart() override { perpareForAnim(); }
    void OnPhysicsStep() override;

    float existTime = 1.0f;
    engine::Ref<engine::TrailRenderer> trailRenderer;  // optional
    engine::Curve animCur;                             // without keys it neither slows nor ends

    std::size_t animLength = 0;
    float timeRecorder = 0.0f;
    engine::Vec2 velocity{};
    Callback OnBulletDestroy;
};
