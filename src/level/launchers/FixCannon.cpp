/*
 * Fires the swallowed ball at the first touch after loading, with no stage for aiming, so its
 * status goes from Show straight to Attack.
 */
#include "level/launchers/FixCannon.h"

#include "battle/ball/RoleController.h"
#include "engine/content/Fields.h"
#include "framework/App.h"
#include "framework/events/EventManager.h"
#include "framework/input/InputManager.h"

using namespace engine;
using namespace Vexa;

namespace {

constexpr float kDefaultFov = 30.0f;
constexpr float kRecoverySeconds = 0.1f;

}  // namespace

FixCannon::FixCannon() : CannonBase(kDefaultFov, kRecoverySeconds) {}

void FixCannon::Describe(Fields<FixCannon>& fields) {
    fields.Inherit<CannonBase>();
}

void FixCannon::OnCreate() {
    // This registers the handlers for the level's end and the ball's death; without them a hold
    // would outlast either.
    CannonBase::OnCreate();
    App::Event().Add(EventNames::Player::RoleDropState, this, &FixCannon::RoleDrop);
}

void FixCannon::OnTriggerEnter(Collider& other) {
    if (clder2disOk) CannonBase::OnTriggerEnter(other);
}

void FixCannon::Operate() {
    // The hidden ball has to be moved along, in case the cannon itself moves.
    Ball().Owner().SetPosition(Owner().Position());
    if (App::Input().GetAxisDown()) CannonAttack();
}

void FixCannon::CannonAttack() {
    if (!IsHolding()) return;
    Ball().OffCannonSta();
    Player::RoleController& ball = Discharge();
    ball.SetInputStatus(false);  // until the finger that fired has lifted
    ball.OnAreaCannonAttack(FlightTime(), false, kTrapDamage);
}
