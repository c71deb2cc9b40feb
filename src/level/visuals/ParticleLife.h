#pragma once

#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
}

// Ends an effect's object some time after it is switched on: destroys it, or parks it for the next time.
class ParticleLife : public engine::Component {
public:
    static void Describe(engine::Fields<ParticleLife>& fields);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

    float life = 1.0f;  // seconds
    bool unscaledTime = false;
    bool _recycle = false;
    bool enableWithPlay = false;

    engine::Ref<engine::ParticleSystem> _particle;
    float timer = 0.0f;
};
