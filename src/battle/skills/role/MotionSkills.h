// The skills that change how the ball moves.
#pragma once

#include "battle/skills/SkillBase.h"

// The ball cruises faster.
class SpeedUp : public SkillBase {
public:
    static void Describe(engine::Fields<SpeedUp>& fields);

private:
    void OnRegist() override { AddSpeed(speedUpValue); }
    void OnRemove() override { AddSpeed(-speedUpValue); }
    void AddSpeed(float speed) const;

    float speedUpValue = 1.0f;  // units a second
};

// The ball leaps forward each time it is steered.
class OnMoveSprint : public SkillBase {
private:
    void OnRegist() override;
    void OnSteered(engine::Vec2 oldVelocity, engine::Vec2 newVelocity);
};

// The ball leaps off every wall. Two walls at once, in a corner, give no more than one.
class HitWallSprint : public SkillBase {
private:
    void OnRegist() override;
    void OnHitWall(const engine::Collision& collision);
};

// The ball cuts through enemies and bricks instead of bouncing off them.
class RampageSkill : public SkillBase {
private:
    void OnRegist() override { Handler().SetAcrossBetweenFlights(true); }
    void OnRemove() override { Handler().SetAcrossBetweenFlights(false); }
};
