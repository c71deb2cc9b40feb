#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

// A pad that slows the world when the ball rolls over it, until the player next lets go of the stick. It works again
// a moment after the ball has gone.
class BulletTimeTrigger : public engine::Component {
public:
    static void Describe(engine::Fields<BulletTimeTrigger>& fields);

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void SetUsed(bool isUsed);
    engine::Routine Recover();

    engine::Ref<engine::ParticleSystem> _particleSystem;
    engine::Ref<engine::Animator> _animator;

    bool _isUsed = false;
    engine::JobHandle _recovery;
};
