#pragma once

#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
}

// An enemy's late entrance. Once the battle has begun it waits a random moment, plays its effect, lets the enemy
// appear, and removes itself.
class EnemyShowParticle : public engine::Component {
public:
    static void Describe(engine::Fields<EnemyShowParticle>& fields);

    // Hides the object until its entrance.
    void SetObject(engine::Object& object);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    // Seconds. The effect plays after up to `timeRandom`, which must be above 0; the others count from then.
    float timeRandom = 0.0f;
    float activeTime = 0.0f;
    float destroyTime = 0.0f;
    engine::Ref<engine::ParticleSystem> particleSystem;
    engine::Ref<engine::Object> targetObject;

    float timer = 0.0f;
    bool startCount = false;
    bool actived = false;
};
