#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace engine {
class LineRenderer;
class ParticleSystem;
class Rigidbody;
}  // namespace engine

// The ball's forerunner, which needs no battle. Time slows while the stick aims it, and letting go launches it. The
// first wall after a launch makes it faster and hot, which it shows through two global shader values.
class BallController : public engine::Component {
public:
    static void Describe(engine::Fields<BallController>& fields);

private:
    void OnStart() override;
    void OnFrame() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;

    void ShowHeat();
    void Aim();
    void Release();
    void DrawAimLine();
    void Touch(const engine::Object& other);

    float speed = 0.0f;
    float bulletTimeScale = 1.0f;
    bool aimBounce = false;  // whether the aim line shows one bounce
    float joystickDeadZone = 0.3f;
    engine::Ref<engine::LineRenderer> aimLine;
    engine::LayerMask wallLayer;
    engine::Color coolStateColor;
    engine::Color redStateColor;
    float stateColorIntensity = 3.0f;
    engine::Ref<engine::ParticleSystem> hitParticle;
    engine::Ref<engine::Object> ring;  // shown while aiming

    engine::Ref<engine::Rigidbody> _body;
    float radius = 0.0f;
    engine::Vec2 axisInput{};
    bool mouseDown = false;  // aiming
    bool redState = false;   // hot
    float ballState = 0.0f;  // eases from 0, cool, to 1, hot
};
