/*
 * Charges in UpdateGun and shoots from UpdateFire, with _canAttack passing the charge from one to
 * the other. A shot, and either change of the gun switch, goes through Discharge and starts the
 * charge from nothing.
 */
#include "battle/robot/guns/PlayerStabGun.h"

#include "battle/BattleManager.h"
#include "battle/robot/bullets/TarminStabBullet.h"
#include "engine/content/Fields.h"
#include "engine/platform/Log.h"
#include "framework/App.h"

using namespace engine;

void PlayerStabGun::Describe(Fields<PlayerStabGun>& fields) {
    using Self = PlayerStabGun;
    fields.Inherit<PlayerGun>()
        .Add("_muzzle", &Self::_muzzle)
        .Add("_attackSpace", &Self::_attackSpace)
        .Add("_bulletName", &Self::_bulletName)
        .Add("_stabAttackRange", &Self::_stabAttackRange)
        .Add("_stabSpace", &Self::_stabSpace)
        .Add("_stabTimeSpace", &Self::_stabTimeSpace)
        .Add("_stabTime", &Self::_stabTime)
        .Add("_stabCnt", &Self::_stabCnt)
        .Add("_stabCurve", &Self::_stabCurve)
        .Add("_damageValue", &Self::_damageValue);
}

// The fire switch can be on while the gun is off, but only UpdateGun sets _canAttack and switching
// off clears it, so no shot starts here then.
void PlayerStabGun::UpdateFire() {
    if (_canAttack) Fire();
}

void PlayerStabGun::UpdateGun() {
    // Once charged, the timer stops and the ring stays full until the shot.
    if (_canAttack) return;
    _attackTimer += Time::Delta();
    _canAttack = _attackTimer >= _attackSpace;
    SetValue(InverseLerp(0.0f, _attackSpace, _attackTimer));
}

// Does not look at the charge itself: an outside caller gets a shot at once, and the gun loses
// whatever it had charged.
void PlayerStabGun::Fire() {
    Log::Info("Fire");
    const auto row = Vexa::App::Battle().CreateBullet(_bulletName)->GetComponent<TarminStabBullet>();
    row->Init(_muzzle->Position(), ToVec2(_muzzle->Up()), _stabAttackRange, _stabSpace, _stabTimeSpace, _stabTime,
              _stabCnt, _stabCurve, _damageValue);
    Recoil(0);
    Flash(*_muzzle);
    Discharge();
}

void PlayerStabGun::Discharge() {
    // Time beyond _attackSpace is dropped, so each charge takes the full time.
    _attackTimer = 0.0f;
    _canAttack = false;
    SetValue(0.0f);
}
