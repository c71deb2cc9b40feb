/*
 * Catches the ball on contact, pins it to an anchor beside the barrel's centre and fires it
 * outwards through that point. OnCollisionEnter starts the hold; from then on Operate pins the
 * ball anew each unpaused frame before FollowButton reads the finger. CannonAttack ends the hold
 * with a shot, OnAbandoned without one. `isOk` guards the whole cycle: the catch clears it, and it
 * returns a moment after a shot, or at once when the hold is abandoned.
 */
#include "level/launchers/Barrels.h"

#include "battle/ball/RoleController.h"
#include "battle/player/RoleInfo.h"
#include "data/tables/GameData.h"
#include "engine/animation/Tween.h"
#include "engine/content/Fields.h"
#include "engine/physics/Collision.h"
#include "engine/render/effects/ParticleSystem.h"
#include "framework/App.h"
#include "framework/events/EventManager.h"
#include "framework/input/InputManager.h"
#include "framework/time/TimeManager.h"

using namespace engine;
using namespace Vexa;
using Player::RoleController;

namespace {

constexpr float kDefaultFov = 30.0f;
constexpr float kDefaultSpeed = 23.0f;
constexpr float kShieldScale = 4.3f;
constexpr float kShieldSeconds = 0.3f;
constexpr float kRearmSeconds = 0.1f;  // real

}  // namespace

BarrelBase::BarrelBase() : BallHolder(kDefaultFov, kDefaultSpeed) {}

void BarrelBase::Describe(Fields<BarrelBase>& fields) {
    fields.Inherit<BallHolder>()
        .Add("radius", &BarrelBase::radius)
        .Add("Shield", &BarrelBase::Shield)
        .Add("arrow", &BarrelBase::arrow)
        .Add("AnchorPoint", &BarrelBase::AnchorPoint)
        .Add("onEnter", &BarrelBase::onEnter)
        .Add("onShoot", &BarrelBase::onShoot);
}

void BarrelBase::OnStart() {
    App::Event().Add(EventNames::Player::RoleDropState, this, &BarrelBase::RoleDrop);
}

void BarrelBase::RoleDrop(bool isok) const {
    GetComponent<Collider>()->SetTrigger(isok);
}

void BarrelBase::OnCollisionEnter(const Collision& collision) {
    const Ref<RoleController> ball = FreeBall(*collision.object);
    if (!ball || !isOk || !Takes(*collision.object)) return;

    isOk = false;
    // The anchor goes to the side that the ball hit, and has to be there before PinBall and
    // Heading read it. With the barrel at (0, 0), the ball at (0, -2) and a radius of 1.6 it lands
    // at (0, -1.6), so the shot goes straight down.
    AnchorPoint->SetPosition2D(Owner().Position2D() +
                               Normalized(ball->Owner().Position2D() - Owner().Position2D()) * radius);
    Hold(*ball);
    ball->SetFly(true);  // The barrel may stand in a pit.
    OnCaught(*ball);
    PinBall();
    arrow->SetActive(true);
    onEnter->Play();
    ScaleShield(kShieldScale);
}

void BarrelBase::Operate() {
    PinBall();
    FollowButton();
}

void BarrelBase::PinBall() const {
    Ball().StopMove();
    Ball().SetPosition(Muzzle());
    ArrowUpdate();
}

void BarrelBase::ArrowUpdate() const {
    const Quat outwards = Facing(Heading());
    arrow->SetRotation(outwards);
    onShoot->Owner().SetRotation(outwards);
}

void BarrelBase::CannonAttack() {
    if (!IsHolding()) return;
    arrow->SetActive(false);
    onShoot->Play();
    Ball().OffCannonSta();
    // Launch lets go of the held ball, so Ball() has to be used before it; the flight gets the
    // reference that Launch returns.
    StartFlight(Launch());
    StartRoutine(waitCollision());
}

Routine BarrelBase::waitCollision() {
    // Until this has passed, the ball that is just leaving cannot be caught again.
    co_await RealSeconds(kRearmSeconds);
    isOk = true;
    ScaleShield(0.0f);
}

void BarrelBase::OnAbandoned() {
    arrow->SetActive(false);
    isOk = true;
    ScaleShield(0.0f);
}

void BarrelBase::ScaleShield(float scale) const {
    tween::Scale(*Shield, Vec3(scale), kShieldSeconds);
}

void StopAreaCannon::Describe(Fields<StopAreaCannon>& fields) {
    fields.Inherit<BarrelBase>();
}

void StopAreaCannon::OnCaught(RoleController& ball) {
    ball.SetGod(true);
}

void StopAreaCannon::FollowButton() {
    if (App::Input().GetAxisDown()) CannonAttack();
}

void StopAreaCannon::StartFlight(RoleController& ball) {
    ball.OnAreaCannonAttack(FlightTime(), false, kTrapDamage);
}

void StopAreaCannon2::Describe(Fields<StopAreaCannon2>& fields) {
    fields.Inherit<BarrelBase>()
        .Add("isGod", &StopAreaCannon2::isGod)
        .Add("damType", &StopAreaCannon2::damType)
        .Add("bulletTime", &StopAreaCannon2::bulletTime);
}

void StopAreaCannon2::FollowButton() {
    // Down comes before up, so if both fall in one frame, the slow motion starts first and Launch
    // ends it. The other way round, Ball() could be asked for a ball that is already gone.
    if (App::Input().GetAxisDown())
        App::Time().StartBulletTime(bulletTime == 0.0f ? Ball().Info().Data().BulletTime : bulletTime);
    if (App::Input().GetAxisUp()) CannonAttack();
}

void StopAreaCannon2::StartFlight(RoleController& ball) {
    ball.OnAreaCannonAttack(FlightTime(), isGod, damType);
}
