#pragma once

#include "battle/skills/SkillBase.h"

// A kill wipes out the bullets around the dead enemy, so that a last shot at point-blank range cannot avenge it.
class AttackToClearSkill : public SkillBase {
public:
    static void Describe(engine::Fields<AttackToClearSkill>& fields);

private:
    void OnRegist() override;
    void OnKillEnemy(engine::Vec3 position, Vexa::Data::DamageType damageType);

    float _radius = 1.0f;
    Vexa::Data::DamageType _type = Vexa::Data::DamageType::None;  // the kinds of kill that count
};
