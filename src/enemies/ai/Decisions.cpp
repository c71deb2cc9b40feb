/*
 * Answers the questions behind the transitions from the controller, its stats, the physics world
 * and the animator. Distances are flat ones, from the owner's 2D position to a point reduced to
 * two coordinates. Apart from Sentinel2AlertDecision, which also sets an animator flag, asking
 * changes nothing.
 */
#include "enemies/ai/Decisions.h"

#include "enemies/ai/EnemyStatsPara.h"
#include "enemies/ai/SentinelAnimation.h"
#include "enemies/ai/StateControllerShieldSkill.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"

using namespace engine;
using namespace SentinelAnimation;

namespace {

float DistanceTo(const StateController& controller, Vec3 point) {
    return Distance(controller.Owner().Position2D(), ToVec2(point));
}

bool HasPlayed(const StateController& controller, const char* state) {
    const Animator& animator = controller.AnimatorCtrl();
    // The time alone would not do, since another animation can reach 1 as well.
    return animator.IsInState(state) && animator.NormalizedTime() >= 1.0f;
}

}  // namespace

bool PlayerAliveDecision::PlayerAlive(StateController& controller) {
    return controller.IsPlayerAlive();
}

bool LookCircleDecision::CircleDecision(StateController& controller) {
    return static_cast<bool>(
        Physics::OverlapCircle(controller.Eyes().Position2D(), controller.Stats().lookRange, controller.playerLayer()));
}

bool DistanceDecisionBirth::Distance2Birth(StateController& controller) {
    // The margin lets a moving enemy hit its home: at speed 2 and steps of 0.02 s it covers 0.04
    // at a time and could step over an exact point, but not over a margin of 0.1.
    return DistanceTo(controller, controller.BirthPos()) <= controller.Stats().birthDeviation;
}

bool DistanceDecisionChase::DistanceChase(StateController& controller) {
    const Ref<Object> target = controller.Target();
    // With the default ranges a distance of 12 means chase, 4 means back away, and at 7 both this
    // and DistanceDodge say no, which leaves a band to stand in.
    return target && DistanceTo(controller, target->Position()) >= controller.Stats().chaseRange;
}

bool DistanceDecisionDodge::DistanceDodge(StateController& controller) {
    const Ref<Object> target = controller.Target();
    return target && DistanceTo(controller, target->Position()) <= controller.Stats().dodgeRange;
}

bool Sentinel2AlertDecision::Sentinel2Alert(StateController& controller) {
    if (!HasPlayed(controller, kUnfolding)) return false;
    // Every transition of a state is asked, so this flag is set even when a later transition
    // decides where to go.
    controller.AnimatorCtrl().SetBool(kUnfolded, true);
    return true;
}

bool Alert2SentinelDecision::Alert2Sentinel(StateController& controller) {
    return HasPlayed(controller, kFolding);
}

bool ChargeEndDecision::ChargeEnd(StateController& controller) {
    return AsShieldRobot(controller).IsChargeOver();
}

bool ChargeCDDecision::ChargeCD(StateController& controller) {
    return AsShieldRobot(controller).IsCooledDown();
}

bool WaitTimeDecision::WaitTime(StateController& controller) {
    return AsShieldRobot(controller).IsWaitOver();
}
