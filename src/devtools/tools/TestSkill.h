#pragma once

#include "battle/skills/SkillBase.h"

// A skill that only reports kills and wall hits to the log, and is lost after a few walls.
class TestSkill : public SkillBase {
public:
    static void Describe(engine::Fields<TestSkill>& fields);

private:
    void OnRegist() override;

    void OnHitCollisionWall(const engine::Collision& collision);

    int _triggerCntMax = 3;
    int _currentTriggerCnt = 0;
};
