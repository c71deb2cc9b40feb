#pragma once

#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
class Renderer;
}  // namespace engine

// A shield that draws particles in and turns red, or throws them out and cools again. Events and animations call it.
class SeekparticleController : public engine::Component {
public:
    static void Describe(engine::Fields<SeekparticleController>& fields);

    void Seek();
    void Release();

private:
    void OnCreate() override;
    void OnFrame() override;

    void Emit(float radius, float startSpeed) const;
    void ShowRedState() const;

    bool spawnParticle = false;
    int particleCount = 0;
    engine::Ref<engine::Renderer> shieldRenderer;
    float redStateChangeSpeed = 10.0f;  // a real second
    float redState = 0.0f;
    float targetRedState = 0.0f;

    engine::Ref<engine::ParticleSystem> particle;
    float seekRadius = 0.0f;
    float speed = 0.0f;
};
