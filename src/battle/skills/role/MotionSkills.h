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

// A burst of speed. The bonus of one frame alone would carry the ball a fifth of a unit at best, so it is renewed
// in the frames that follow, a little weaker each time.
class SprintSkill : public SkillBase {
public:
    static void Describe(engine::Fields<SprintSkill>& fields);

    void Restore() override { _secondsLeft = 0.0f; }

protected:
    float FullBonus() const;
    void BeginFade();

private:
    void OnFrame() override;

    float fadeSeconds = 0.0f;  // of game time

    float _secondsLeft = 0.0f;
};

// The ball leaps forward each time it is steered.
class OnMoveSprint : public SprintSkill {
private:
    void OnRegist() override;
    void OnSteered(engine::Vec2 oldVelocity, engine::Vec2 newVelocity);
};

// The ball leaps off every wall. Two walls at once, in a corner, give no more than one.
class HitWallSprint : public SprintSkill {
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
