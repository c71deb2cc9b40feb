#pragma once

#include "battle/skills/SkillBase.h"

// Slows the world while the player holds the stick. Every ball has it.
//
// In a bullet-time room the world is slow anyway and the ball is sped up to match; there, holding the stick slows
// the ball down with the rest.
class BulletTimeSkill : public SkillBase {
public:
    void Restore() override;

private:
    void OnRegist() override;
    void OnDisable() override;

    void OnAxisDown();
    void OnAxisUp();
    void ReEnterBulletTime();

    bool _isDown = false;
};

// Makes bullet time deeper for as long as it is held.
class TimeScaleDown : public SkillBase {
private:
    void OnRegist() override;
    void OnRemove() override;
};
