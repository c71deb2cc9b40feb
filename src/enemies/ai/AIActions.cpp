/*
 * Carries out each action by calling the controller it is handed: setting animator flags, a
 * velocity, the gun's fire switch or a waypoint. The actions hold no data of their own, so
 * whatever has to last between steps lives in the controller or the animator. A state repeats its
 * actions in every step, so each is written to bear repetition.
 */
#include "enemies/ai/AIActions.h"

#include "enemies/ai/EnemyMoveAI.h"
#include "enemies/ai/SentinelAnimation.h"
#include "enemies/ai/StateControllerShieldSkill.h"
#include "enemies/weapons/EnemyWeaponAIControl.h"
#include "engine/animation/Animator.h"

using namespace engine;
using namespace SentinelAnimation;

namespace {

// Waypoints.
constexpr int kOutInTheOpen = 0;
constexpr int kInCover = 1;

}  // namespace

void AttackAction::Attack(StateController& controller) {
    controller.WeaponAIControl()->SetFSMFire(true);
}

void UpAction::Up(StateController& controller) {
    // The waypoint is an index into the mover's `target` list, which must therefore name the open
    // spot first and the cover second.
    controller.MoveAIAgent()->HeadFor(kOutInTheOpen);
}

void DnAction::Dn(StateController& controller) {
    if (const auto mover = controller.MoveAIAgent()) mover->HeadFor(kInCover);
    controller.WeaponAIControl()->SetFSMFire(false);
}

void Move2PlayerAction::Move2Player(StateController& controller) {
    controller.AnimatorCtrl().SetBool(kMoving, true);
    controller.Move2Player();
}

void Dodge2PlayerAction::Dodge2Player(StateController& controller) {
    controller.AnimatorCtrl().SetBool(kMoving, true);
    controller.Dodge2Player();
}

void Return2BirthAction::Return2Birth(StateController& controller) {
    controller.Return2Birth();
}

void SentinelAction::Sentinel(StateController& controller) {
    controller.AnimatorCtrl().SetBool(kIdle, true);
    controller.AnimatorCtrl().SetBool(kMoving, false);
    controller.Idel();
}

void Sentinel2AlertAction::Transform(StateController& controller) {
    Animator& animator = controller.AnimatorCtrl();
    if (animator.GetBool(kOnGuard)) {
        // Runs only in the first step, as it clears the flag tested above. `kUnfolded` is left to
        // Sentinel2AlertDecision, which sets it once the unfolding has played.
        for (const char* flag : {kOnGuard, kIdle, kMoving}) animator.SetBool(flag, false);
    }
    controller.Idel();
}

void Alert2SentinelAction::Transform(StateController& controller) {
    Animator& animator = controller.AnimatorCtrl();
    // The flag also marks that folding has begun, so later steps change nothing.
    // Sentinel2AlertAction clears it, which readies this action for the next time.
    if (animator.GetBool(kOnGuard)) return;
    animator.SetBool(kOnGuard, true);
    animator.SetBool(kUnfolded, false);
}

void SentinelShieldAction::SentinelShield(StateController& controller) {
    Sentinel(controller);
    // Repeated in every step, this holds the three clocks at zero, so the next wait, charge and
    // cool-down count from nothing.
    AsShieldRobot(controller).Rearm();
}

void ChargeAction::Charge(StateController& controller) {
    StateControllerShieldSkill& robot = AsShieldRobot(controller);
    // Has to come before Charging, which takes its direction from the position noted here; the
    // other way round, the first step would stand still.
    robot.ChargeStartAction();
    robot.Charging();
    robot.AnimatorCtrl().SetBool(kIdle, false);
    robot.AnimatorCtrl().SetBool(kMoving, true);
}

void ChargeEndAction::ChargeEnd(StateController& controller) {
    AsShieldRobot(controller).ChargeEndAction();
}

void ChargeCDAction::CoolDown(StateController& controller) {
    AsShieldRobot(controller).CoolDown();
}

void WaitTimeAction::WaitTime(StateController& controller) {
    AsShieldRobot(controller).WaitTime();
}
