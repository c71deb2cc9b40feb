/*
 * Holds four pieces that react to trigger contacts. The two walls ask OpensWays, which also admits
 * a ball on another layer than the player's; the pad and the falling floor accept the player's
 * layer alone. DirWall undoes its change by a timed call, while WallTrigger and goingUp switch
 * their objects off and leave them so. GroundFall only sets a flag on touch and does its moving in
 * the physics step.
 */
#include "level/traps/PassThrough.h"

#include "battle/ball/RoleController.h"
#include "engine/animation/Tween.h"
#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"

using namespace engine;

namespace {

constexpr float kFadeSeconds = 0.3f;
constexpr Vec2 kLaunchVelocity{0.0f, 12.0f};
constexpr float kSinking = 1.225f;  // units a step, for each squared second since the touch

bool IsPlayer(const Collider& other) {
    return other.Owner().Layer() == Layers::Index("Player");
}

// A ball that cuts through enemies by a skill must still get through doors. One in flight does not work them.
bool OpensWays(const Collider& other) {
    const auto ball = other.GetComponent<Vexa::Player::RoleController>();
    return IsPlayer(other) || (ball && !ball->IsCannon());
}

}  // namespace

void DirWall::Describe(Fields<DirWall>& fields) {
    fields.Add("reflectObj", &DirWall::reflectObj)
        .Add("closeTime", &DirWall::closeTime)
        .Add("onOpened", &DirWall::onOpened);
}

void DirWall::OnTriggerEnter(Collider& other) {
    if (!OpensWays(other)) return;
    reflectObj->SetActive(false);
    // Drops the pending close, so a new entry restarts the wait: with 0.2 seconds and entries at 0
    // and 0.1, the wall returns at 0.3 and not at 0.2.
    _closing.Stop();
    _closing = CallAfter(closeTime, {this, &DirWall::Close});
    onOpened();
}

void WallTrigger::Describe(Fields<WallTrigger>& fields) {
    fields.Add("mesh", &WallTrigger::mesh).Add("onFading", &WallTrigger::onFading);
}

void WallTrigger::OnTriggerExit(Collider& other) {
    if (!OpensWays(other) || !IsRunning()) return;
    tween::Tint(*mesh, kBlack, kFadeSeconds).OnComplete({this, &WallTrigger::Vanish});
    onFading();
}

void goingUp::Describe(Fields<goingUp>& fields) {
    fields.Add("onLaunched", &goingUp::onLaunched);
}

void goingUp::OnTriggerEnter(Collider& other) {
    const Ref<Rigidbody> body = other.GetComponent<Rigidbody>();
    if (!body || !IsPlayer(other)) return;
    body->SetVelocity(kLaunchVelocity);
    Owner().SetActive(false);
    ++recorder;
    onLaunched();
}

void GroundFall::Describe(Fields<GroundFall>& fields) {
    fields.Add("fallTime", &GroundFall::fallTime).Add("onTouched", &GroundFall::onTouched);
}

void GroundFall::OnTriggerEnter(Collider& other) {
    // The layer is tested first, so something else touching the floor does not use up the one
    // touch.
    if (IsPlayer(other) && !std::exchange(fall, true)) onTouched();
}

void GroundFall::OnPhysicsStep() {
    if (!fall) return;
    fallTimeRecorder += Time::Delta();
    if (fallTimeRecorder <= fallTime) return;
    Owner().SetLayer(Layers::Index("FallenGround"));
    // The move is added each step and grows with the time since the touch: about 0.31 units at 0.5
    // seconds, 1.225 at 1 second.
    Owner().Translate(kForward * (kSinking * fallTimeRecorder * fallTimeRecorder));
}
