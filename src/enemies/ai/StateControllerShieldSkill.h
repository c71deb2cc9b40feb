#pragma once

#include <optional>

#include "enemies/ai/StateController.h"
#include "enemies/core/LoadingRing.h"

class EnemyAim;
struct EnemyStatsPara_Shield;

// The mind of the shield robot, which charges in a straight line at where the player was. Its ring empties during a
// charge and fills while it cools down.
class StateControllerShieldSkill : public StateController {
public:
    static void Describe(engine::Fields<StateControllerShieldSkill>& fields);

    void InitCDRing();
    void UpdateCDRing() const;

    // Once a charge: notes where the target is, and bursts the bricks next to the robot.
    void ChargeStartAction();
    // Each of these three is one step of its phase.
    void Charging();
    void CoolDown();
    void WaitTime() { waitTimer += engine::Time::Delta(); }
    void ChargeEndAction();
    // Nothing else sets the three clocks back, so a graph does this between two charges.
    void Rearm();

    bool IsChargeOver() const;
    bool IsCooledDown() const;
    bool IsWaitOver() const;

private:
    void OnCreate() override;
    void OnPhysicsStep() override;

    const EnemyStatsPara_Shield& ShieldStats() const;

    float CDScaleMultiplier = 1.2f;
    engine::Ref<EnemyAim> aimer;  // turns the shield, except during a charge

    LoadingRing _ring;
    std::optional<engine::Vec3> chargeSkillPosition;  // both are set during a charge
    std::optional<engine::Vec3> chargeDirection;
    float enemyChargeTimer = 0.0f;
    float enemyChargeCDTimer = 0.0f;
    float waitTimer = 0.0f;
};

// Throws for any other enemy.
inline StateControllerShieldSkill& AsShieldRobot(StateController& controller) {
    return dynamic_cast<StateControllerShieldSkill&>(controller);
}
