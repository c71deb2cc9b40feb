#pragma once

#include "enemies/movers/EnemyRobot.h"
#include "engine/core/Color.h"

namespace engine {
class Animator;
class Rigidbody;
}  // namespace engine

// A walker. It wakes when the player enters its area, then comes closer when far, backs off when near and stands in
// between. It is on a leash: beyond its area it finds it ever harder to go further from home.
class EnemyMove : public EnemyRobot {
public:
    static void Describe(engine::Fields<EnemyMove>& fields);

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDrawGizmos(engine::Gizmos& gizmos) override;

    void WakeUp();
    // Eases its intent, and answers this frame's step.
    engine::Vec2 NextStep();
    engine::Vec3 HeldNearHome(engine::Vec3 destination) const;
    void Animate(engine::Vec2 step);

    float moveAreaRadius = 0.0f;
    float bufferZone = 0.0f;  // the band outside the area, across which the leash tightens
    float speed = 0.0f;
    float directionSwitchSpeed = 3.0f;  // per second
    float farDistance = 0.0f;
    float nearDistance = 0.0f;
    float bootTime = 1.0f;                   // seconds from waking to walking
    engine::Ref<engine::Animator> animator;  // optional; is told "Birth", "MoveX" and "MoveY"

    // The circles of development mode.
    bool debug = true;
    engine::Color moveAreaColor;
    engine::Color bufferZoneColor;
    engine::Color farColor;
    engine::Color nearColor;

    engine::Ref<engine::Rigidbody> rb2d;
    engine::Vec3 centerPoint{};
    bool booting = false;
    float bootTimer = 0.0f;
    float tracingState = 1.0f;  // its intent, from -1 (back off) to 1 (approach)
    engine::Vec2 animationVelocity{};
};
