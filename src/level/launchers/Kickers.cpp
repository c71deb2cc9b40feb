/*
 * Starts the ball's flight on contact without holding it, though BallHolder::FreeBall still
 * decides whether the ball may be taken. A pad passes the ball from its trigger through
 * OffRoleControl to Aim, where the derived class prepares it and names a direction; CannonAttack
 * then sets the speed. The bumper sets no velocity and leaves that to the collision. Both end in
 * the shared StartFlight, which also shakes the camera.
 */
#include "level/launchers/Kickers.h"

#include "battle/ball/RoleController.h"
#include "battle/camera/CameraEffectType.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Fields.h"
#include "engine/physics/Collision.h"
#include "engine/render/effects/ParticleSystem.h"
#include "framework/App.h"
#include "framework/events/EventManager.h"
#include "level/launchers/BallHolder.h"

using namespace engine;
using namespace Vexa;
using Player::RoleController;

namespace {

void StartFlight(RoleController& ball, float seconds) {
    App::Event().Call(EventNames::Game::CameraEffect, CameraEffectType::DeathShake);
    ball.OnCannonAttack(seconds, true, true);
}

}  // namespace

void KickPad::Describe(Fields<KickPad>& fields) {
    fields.Add("cannonTime", &KickPad::cannonTime)
        .Add("AttackSpeed", &KickPad::AttackSpeed)
        .Add("scaleCurve", &KickPad::scaleCurve)
        .Add("hitTime", &KickPad::hitTime)
        .Add("hitScale", &KickPad::hitScale)
        .Add("onFired", &KickPad::onFired);
}

void KickPad::Validate() const {
    if (hitTime <= 0.0f) throw std::invalid_argument("hitTime must be above 0");
}

void KickPad::OnCreate() {
    startScale = Owner().LocalScale();
}

void KickPad::OnFrame() {
    if (hitTimer >= hitTime) return;
    hitTimer = std::min(hitTimer + Time::Delta(), hitTime);
    // The cap on hitTimer makes the last step read the curve at exactly 1. The swell works from
    // the scale saved in OnCreate, not the current one, so a kick in mid-swell does not add up:
    // with a hitScale of 1.5, a curve value of 1 gives 1.5 times the saved scale.
    Owner().SetLocalScale(Lerp(startScale, startScale * hitScale, scaleCurve.Evaluate(hitTimer / hitTime)));
}

void KickPad::OnTriggerEnter(Collider& other) {
    OffRoleControl(other.Owner());
}

void KickPad::OnTriggerExit(Collider& other) {
    if (other.GetComponent<RoleController>()) isEnter = false;
}

void KickPad::OffRoleControl(const Object& go) {
    const Ref<RoleController> ball = BallHolder::FreeBall(go);
    if (!ball || isEnter) return;
    CannonAttack(*ball, Aim(*ball));
    isEnter = true;
}

void KickPad::CannonAttack(RoleController& ball, Vec2 direction) {
    hitTimer = 0.0f;
    if (const auto audioSource = GetComponent<AudioSource>()) audioSource->Play();
    ball.SetUseGravity(true);
    ball.SetVelocity(Normalized(direction) * AttackSpeed);
    StartFlight(ball, cannonTime);
    onFired();
}

void Pointer_cannon::Describe(Fields<Pointer_cannon>& fields) {
    fields.Inherit<KickPad>();
}

void Pointer_cannon::OnCreate() {
    // This saves the pad's own scale; without it startScale would stay zero and the swell would
    // shrink the pad to nothing.
    KickPad::OnCreate();
    App::Event().Add(EventNames::Player::RoleDropState, this, &Pointer_cannon::RoleDrop);
}

void Pointer_cannon::OnTriggerEnter(Collider& other) {
    if (clder2disOk) KickPad::OnTriggerEnter(other);
}

Vec2 Pointer_cannon::Aim(RoleController& ball) const {
    ball.SetPosition(Owner().Position2D());
    return ToVec2(Owner().Up());
}

void Power_cannon::Describe(Fields<Power_cannon>& fields) {
    fields.Inherit<KickPad>();
}

Vec2 Power_cannon::Aim(RoleController& ball) const {
    ball.OffCannonSta();
    // Read before CannonAttack overwrites it, and only the direction lasts: with an AttackSpeed of
    // 10, a ball moving at (3, 4) leaves at (6, 8).
    return ball.Velocity();
}

void ChocolateStick::Describe(Fields<ChocolateStick>& fields) {
    fields.Add("particle_", &ChocolateStick::particle_)
        .Add("cannonTime", &ChocolateStick::cannonTime)
        .Add("onFired", &ChocolateStick::onFired);
}

void ChocolateStick::OnCollisionEnter(const Collision& collision) {
    // The particles play for whatever hits it, ball or not.
    particle_->Play();
    if (const Ref<RoleController> ball = BallHolder::FreeBall(*collision.object)) CannonAttack(*ball);
}

void ChocolateStick::CannonAttack(RoleController& ball) const {
    ball.OffCannonSta();
    ball.SetInputStatus(true);
    StartFlight(ball, cannonTime);
    onFired();
}
