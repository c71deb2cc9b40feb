/*
 * Adds a charge to the state machine, with a separate clock each for the wait, the charge and the
 * cool-down. The action of a phase advances its clock, and the matching query compares it with the
 * stats. A round goes from Rearm through WaitTime, ChargeStartAction with Charging, and
 * ChargeEndAction to CoolDown, but the states and transitions set that order, not this class.
 */
#include "enemies/ai/StateControllerShieldSkill.h"

#include "data/settings/LayerResources.h"
#include "enemies/ai/EnemyStatsPara.h"
#include "enemies/aim/EnemyAim.h"
#include "engine/content/Fields.h"
#include "framework/combat/BoomUtils.h"

using namespace engine;

namespace {

constexpr float kBrickBreakingRange = 1.2f;

}  // namespace

void StateControllerShieldSkill::Describe(Fields<StateControllerShieldSkill>& fields) {
    fields.Inherit<StateController>()
        .Add("CDScaleMultiplier", &StateControllerShieldSkill::CDScaleMultiplier)
        .Add("aimer", &StateControllerShieldSkill::aimer);
}

const EnemyStatsPara_Shield& StateControllerShieldSkill::ShieldStats() const {
    // The base class knows only the general stats, so this throws std::bad_cast if the robot was
    // given an asset of another kind.
    return dynamic_cast<const EnemyStatsPara_Shield&>(Stats());
}

void StateControllerShieldSkill::OnCreate() {
    // Without this the robot would have no body to move and would not hear of the player's death.
    StateController::OnCreate();
    InitCDRing();
}

void StateControllerShieldSkill::OnPhysicsStep() {
    StateController::OnPhysicsStep();
    if (aiActive) UpdateCDRing();
}

void StateControllerShieldSkill::InitCDRing() {
    _ring.Make(Eyes(), CDScaleMultiplier);
}

void StateControllerShieldSkill::UpdateCDRing() const {
    _ring.AlignWith(aimer->Owner());
}

void StateControllerShieldSkill::ChargeStartAction() {
    // A noted position means that a charge is under way, so repeated calls neither shift the goal
    // nor burst bricks again.
    if (chargeSkillPosition || !Target()) return;
    chargeSkillPosition = Target()->Position();
    Vexa::Tool::BoomUtils::RadiusClear(Owner().Position(), kBrickBreakingRange, LayerResources::brickWall());
}

void StateControllerShieldSkill::Charging() {
    const EnemyStatsPara_Shield& stats = ShieldStats();
    enemyChargeTimer += Time::Delta();
    aimer->SetEnabled(false);
    // Worked out once and then kept, so the robot runs on past the noted point instead of turning
    // back to it.
    if (chargeSkillPosition && !chargeDirection) chargeDirection = GetDirection(*chargeSkillPosition);
    DirectionMove(chargeDirection.value_or(Vec3(0.0f)), stats.chargeSpeed);
    // Shows the time left: 0.5 s into a charge of 2 s, that is 1.5 out of 2.
    _ring.Show(stats.chargeTime - enemyChargeTimer, stats.chargeTime);
}

void StateControllerShieldSkill::ChargeEndAction() {
    speedMultiplier = 1.0f;
    aimer->SetEnabled(true);
    // Both have to go: an old position would keep the next charge from noting a new one, and an
    // old direction would send it along the last course.
    chargeSkillPosition.reset();
    chargeDirection.reset();
}

void StateControllerShieldSkill::CoolDown() {
    enemyChargeCDTimer += Time::Delta();
    _ring.Show(enemyChargeCDTimer, ShieldStats().chargeCDTime);
}

void StateControllerShieldSkill::Rearm() {
    enemyChargeTimer = enemyChargeCDTimer = waitTimer = 0.0f;
    speedMultiplier = 1.0f;
}

bool StateControllerShieldSkill::IsChargeOver() const {
    // The clock must pass the limit, not just reach it: with a charge time of 2, exactly 2.0 is
    // not over yet. The two queries below compare in the same way.
    return enemyChargeTimer > ShieldStats().chargeTime;
}

bool StateControllerShieldSkill::IsCooledDown() const {
    return enemyChargeCDTimer > ShieldStats().chargeCDTime;
}

bool StateControllerShieldSkill::IsWaitOver() const {
    return waitTimer > ShieldStats().waitTime;
}
