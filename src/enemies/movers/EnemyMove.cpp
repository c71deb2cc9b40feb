/*
 * Lets the base class find a target, wakes when it is near, and then turns the distance to it into
 * a step each frame. NextStep eases an intent between backing off and approaching, HeldNearHome
 * shortens what leads away from home, and Animate passes the same step, smoothed, to the legs.
 */
#include "enemies/movers/EnemyMove.h"

#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Gizmos.h"

using namespace engine;

namespace {

constexpr float kAnimationHaste = 2.5f;  // the legs change direction this much sooner than the intent

}  // namespace

void EnemyMove::Describe(Fields<EnemyMove>& fields) {
    fields.Inherit<EnemyRobot>()
        .Add("moveAreaRadius", &EnemyMove::moveAreaRadius)
        .Add("bufferZone", &EnemyMove::bufferZone)
        .Add("speed", &EnemyMove::speed)
        .Add("directionSwitchSpeed", &EnemyMove::directionSwitchSpeed)
        .Add("farDistance", &EnemyMove::farDistance)
        .Add("nearDistance", &EnemyMove::nearDistance)
        .Add("bootTime", &EnemyMove::bootTime)
        .Add("animator", &EnemyMove::animator)
        .Add("debug", &EnemyMove::debug)
        .Add("moveAreaColor", &EnemyMove::moveAreaColor)
        .Add("bufferZoneColor", &EnemyMove::bufferZoneColor)
        .Add("farColor", &EnemyMove::farColor)
        .Add("nearColor", &EnemyMove::nearColor);
}

void EnemyMove::OnStart() {
    EnemyRobot::OnStart();
    rb2d = GetComponent<Rigidbody>();
    centerPoint = Owner().Position();
}

void EnemyMove::OnFrame() {
    EnemyRobot::OnFrame();
    if (!IsBooted() && target) WakeUp();
    if (!IsBooted()) return;

    // In a pause NextStep is not called, so the intent stays as it was and the walk resumes with
    // it. The zero step still reaches Animate, which lets the legs ease to a stand.
    const Vec2 step = target && !IsPaused() ? NextStep() : Vec2(0.0f);
    rb2d->SetVelocity({});
    rb2d->MoveBy(step);
    Animate(step);
}

void EnemyMove::WakeUp() {
    if (!booting) {
        // Distance matters only for the first notice. Once booting is set, the timer runs on even
        // if the target leaves.
        if (Distance(Owner().Position2D(), target->Position2D()) >= moveAreaRadius) return;
        booting = true;
        if (animator) animator->SetBool("Birth", true);
    }
    bootTimer += Time::Delta();
    if (bootTimer >= bootTime) Boot();
}

Vec2 EnemyMove::NextStep() {
    const Vec3 position = Owner().Position();
    const Vec3 way = target->Position() - position;
    const float distance = Length(way);
    const float goal = distance < nearDistance ? -1.0f : distance > farDistance ? 1.0f : 0.0f;
    // This covers a share of the way to the goal: at 3 per second and frames of 0.1 s, a goal of 1
    // takes it from 0 to 0.3 and then to 0.51.
    tracingState = Lerp(tracingState, goal, directionSwitchSpeed * Time::Delta());
    return ToVec2(HeldNearHome(position + Normalized(way) * tracingState * speed * Time::Delta()) - position);
}

Vec3 EnemyMove::HeldNearHome(Vec3 destination) const {
    const float fromHome = Distance(Owner().Position(), centerPoint);
    if (fromHome <= moveAreaRadius) return destination;
    // The limit is its present distance from home, not the radius, so it is not snapped back and
    // can still circle or return. With radius 5, buffer 2 and 6 from home the blend is 0.5, and an
    // outward step of 0.1 gains 0.05.
    const Vec3 limitedDestination = centerPoint + ClampLength(destination - centerPoint, fromHome);
    // Without a buffer the leash is tight at once, which also avoids dividing by zero.
    const float outRangeState = bufferZone > 0.0f ? (fromHome - moveAreaRadius) / bufferZone : 1.0f;
    return Lerp(destination, limitedDestination, outRangeState);
}

void EnemyMove::Animate(Vec2 step) {
    // There are no physics steps in the pause.
    const Vec2 velocity = Time::Step() > 0.0f ? step / Time::Step() : Vec2(0.0f);
    animationVelocity = Lerp(animationVelocity, velocity, directionSwitchSpeed * Time::Delta() * kAnimationHaste);
    if (!animator) return;
    const Vec3 local = Inverse(Owner().Rotation()) * ToVec3(animationVelocity);
    animator->SetFloat("MoveX", local.x);
    animator->SetFloat("MoveY", local.y);
}

void EnemyMove::OnDrawGizmos(Gizmos& gizmos) {
    if (!debug) return;
    const Vec3 position = Owner().Position();
    const auto circle = [&gizmos](Color color, Vec3 center, float radius) {
        gizmos.SetColor(color);
        gizmos.Circle(center, radius);
    };
    circle(moveAreaColor, centerPoint, moveAreaRadius);
    circle(bufferZoneColor, centerPoint, moveAreaRadius + bufferZone);
    circle(farColor, position, farDistance);
    circle(nearColor, position, nearDistance);
    gizmos.SetColor(kWhite);
    gizmos.Line(centerPoint, position);
}
