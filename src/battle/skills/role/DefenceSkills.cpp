/*
 * Guards the ball in two ways: by answering onDamageCheck, where false in counts cancels the hit,
 * or by raising and dropping the handler's own shield.
 */
#include "battle/skills/role/DefenceSkills.h"

#include "engine/content/Fields.h"
#include "engine/physics/Collision.h"
#include "framework/App.h"
#include "framework/events/EventManager.h"

using namespace engine;
using namespace Vexa;

void ImmunityExplosion::OnRegist() {
    Handler().onDamageCheck.Add(this, &ImmunityExplosion::OnDamageCheck);
}

void ImmunityExplosion::OnDamageCheck(int, Data::DamageType damageType, bool& counts) {
    // Bomb damage gets false and any other kind gets true, so the answer is written on each check.
    counts = damageType != Data::DamageType::Bomb;
    if (!counts) onUse();
}

void ImpulseShieldSkill::OnRegist() {
    // Both lambdas are added under this skill as listener, which lets Unhook find them on removal.
    Handler().onHitCollisionWall.Add(this, [this](const Collision&) { Handler().EnableShield(); });
    Handler().onInputDirectChanged.Add(this, [this](Vec2, Vec2) { Handler().DisableShield(true); });
}

void EnterBulletTimeShieldSkill::Describe(Fields<EnterBulletTimeShieldSkill>& fields) {
    fields.Inherit<SkillBase>().Add("_shield", &EnterBulletTimeShieldSkill::_shield);
}

void EnterBulletTimeShieldSkill::OnRegist() {
    // The status goes straight in as the shield's state: true raises it and false drops it, used
    // or not.
    App::Event().Add(EventNames::Game::BulletTimeStatus, this, &EnterBulletTimeShieldSkill::SetShield);
    Handler().onDamageCheck.Add(this, &EnterBulletTimeShieldSkill::OnDamageCheck);
}

void EnterBulletTimeShieldSkill::OnDamageCheck(int, Data::DamageType, bool& counts) {
    // Read before the shield is lowered: the first hit is cancelled, the next one counts until a
    // new bullet time.
    counts = !isHaveShield;
    if (isHaveShield) onUse();
    SetShield(false);
}

void EnterBulletTimeShieldSkill::SetShield(bool isUp) {
    isHaveShield = isUp;
    _shield->SetActive(isUp);
}
