// The skills that keep damage off the ball.
#pragma once

#include "battle/skills/SkillBase.h"

// Blasts do not hurt the ball.
class ImmunityExplosion : public SkillBase {
public:
    void OffSkill() { SendLostMessage(); }

private:
    void OnRegist() override;
    void OnDamageCheck(int blood, Vexa::Data::DamageType damageType, bool& counts);
};

// A bounce off a wall raises the ball's shield, and steering drops it.
class ImpulseShieldSkill : public SkillBase {
public:
    void Restore() override { Handler().DisableShield(false); }

private:
    void OnRegist() override;
};

// Each bullet time comes with a shield that takes one hit.
class EnterBulletTimeShieldSkill : public SkillBase {
public:
    static void Describe(engine::Fields<EnterBulletTimeShieldSkill>& fields);

private:
    void OnRegist() override;
    void OnDamageCheck(int blood, Vexa::Data::DamageType damageType, bool& counts);
    void SetShield(bool isUp);

    engine::Ref<engine::Object> _shield;

    bool isHaveShield = false;
};
