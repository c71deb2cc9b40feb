// The skills that turn a rammed enemy into a sniper's beam. A kill by the beam sets off no more of them.
#pragma once

#include "battle/skills/role/HitDirectionSkill.h"

// One beam, which carries the ball's blow onwards along the line that the preview has shown.
class KillEnemyShotSnaper : public HitDirectionSkill {
private:
    void OnRegist() override;
    void OnKillEnemy(engine::Vec3 position, Vexa::Data::DamageType damageType);
};

// Four beams in a cross.
class KillEnemyShot4Snaper : public SkillBase {
private:
    void OnRegist() override;
    void OnKillEnemy(engine::Vec3 position, Vexa::Data::DamageType damageType);
};
