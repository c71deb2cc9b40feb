/*
 * Listens for enemy deaths and, when the damage that killed is among the flags in _type, has the
 * battle recycle the bullets within _radius of where the enemy died. SkillBase::Remove takes the
 * listener out again.
 */
#include "battle/skills/AttackToClearSkill.h"

#include "battle/BattleManager.h"
#include "engine/content/Fields.h"
#include "framework/App.h"
#include "framework/events/EventManager.h"

using namespace engine;
using namespace Vexa;

void AttackToClearSkill::Describe(Fields<AttackToClearSkill>& fields) {
    fields.Inherit<SkillBase>().Add("_radius", &AttackToClearSkill::_radius).Add("_type", &AttackToClearSkill::_type);
}

void AttackToClearSkill::OnRegist() {
    App::Event().Add(EventNames::Game::EnemyDie, this, &AttackToClearSkill::OnKillEnemy);
}

void AttackToClearSkill::OnKillEnemy(Vec3 position, Data::DamageType damageType) {
    if (HasFlag(_type, damageType)) App::Battle().RecycleBullet(position, _radius);
}
