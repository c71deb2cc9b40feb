/*
 * Starts with a full charge timer, so the first shot need not wait for it. While FSMFire is off,
 * OnFrame returns before either phase runs, and their timers stand still.
 */
#include "enemies/weapons/EnemyWeaponAIControl.h"

#include "engine/content/Fields.h"

void EnemyWeaponAIControl::Describe(engine::Fields<EnemyWeaponAIControl>& fields) {
    fields.Inherit<FireControl>()
        .Add("weapon", &EnemyWeaponAIControl::currentWeapon)
        .Add("FSMFire", &EnemyWeaponAIControl::FSMFire);
}

void EnemyWeaponAIControl::OnStart() {
    MountWeapons();
    chargeTimer = currentWeapon.chargeTime;
}

void EnemyWeaponAIControl::OnFrame() {
    if (!FSMFire) {
        _ring.Show(0.0f, 1.0f);
        return;
    }
    RunStopPhase();
    ChargeOrShoot();
}
