/*
 * Drives the rhythm of fire with separate timers for the charge, the gap between shots and the
 * hold after a shot. Arming mounts the weapons and sets the charge timer, so it has to come before
 * the ticks. Each automatic tick first ends a hold that has run out, then, once the opening wait
 * is over, charges or shoots. A hold stops the charge but not a burst: the next shots still come
 * at their own interval.
 */
#include "enemies/weapons/FireControl.h"

#include "enemies/aim/EnemyAim.h"
#include "enemies/beams/SnaperGunReflectQueue.h"
#include "enemies/core/EnemyUtils.h"
#include "enemies/movers/EnemyRobot.h"
#include "engine/content/Fields.h"

using namespace engine;

void FireControl::weaponInfo::Describe(Fields<weaponInfo>& fields) {
    fields.Add("shootTime", &weaponInfo::shootTime)
        .Add("stopTime", &weaponInfo::stopTime)
        .Add("reflectTime", &weaponInfo::reflectTime)
        .Add("chargeTime", &weaponInfo::chargeTime)
        .Add("chargerWorldPos", &weaponInfo::chargerWorldPos)
        .Add("waitTime", &weaponInfo::waitTime)
        .Add("waited", &weaponInfo::waited)
        .Add("maxCharge", &weaponInfo::maxCharge)
        .Add("showLoadRing", &weaponInfo::showLoadRing)
        .Add("chargeDownCount", &weaponInfo::chargeDownCount)
        .Add("loadRingScaleMultiplier", &weaponInfo::loadRingScaleMultiplier)
        .Add("weaponPfb", &weaponInfo::weaponPfb);
}

void FireControl::Describe(Fields<FireControl>& fields) {
    fields.Add("muzzles", &FireControl::muzzles)
        .Add("aimer", &FireControl::aimer)
        .Add("aimer2", &FireControl::aimer2)
        .Add("robot", &FireControl::robot);
}

void FireControl::Validate() const {
    if (muzzles.empty()) throw std::invalid_argument("a fire controller needs a muzzle");
}

void FireControl::MountWeapons() {
    // The list is emptied before the old weapons are destroyed. An entry may be empty by then, if
    // its weapon went earlier.
    for (const Ref<EnemyWeapon>& weapon : std::exchange(weapons, {})) {
        if (weapon) weapon->Owner().Destroy();
    }
    for (const Ref<Object>& muzzle : muzzles) {
        weapons.push_back(EnemyUtils::Attach(currentWeapon.weaponPfb, *muzzle)->GetComponent<EnemyWeapon>());
    }
    // The first weapon speaks for all, and Validate's demand for a muzzle is what guarantees that
    // there is one.
    isLazer = weapons.front()->IsLazer();
    // A full timer lets a hold that is under way end at the next tick instead of running on under
    // the new weapon.
    stopTimer = currentWeapon.stopTime;

    _ring.Destroy();
    if (currentWeapon.showLoadRing) _ring.Make(Owner(), currentWeapon.loadRingScaleMultiplier);
}

void FireControl::ArmAutomatic() {
    MountWeapons();
    for (const Ref<EnemyWeapon>& weapon : weapons) {
        weapon->SetUser(Owner());
        if (const auto sniper = weapon.As<SnaperGunReflectQueue>()) sniper->SetReflectTime(currentWeapon.reflectTime);
    }
    // At a distance of 7.3 from the origin and a charge time of 2, the timer starts at 1.3, which
    // leaves 0.7 seconds to the first burst.
    chargeTimer = currentWeapon.chargerWorldPos ? Repeat(Length(Owner().Position()), currentWeapon.chargeTime) : 0.0f;
    // One that starts all but charged shows it through the silence, or its first shot would come unannounced.
    if (!isLazer) _ring.Show(chargeTimer, currentWeapon.chargeTime);
}

void FireControl::RunAutomatic() {
    RunStopPhase();
    if (HasWaited()) ChargeOrShoot();
}

bool FireControl::HasWaited() {
    if (!currentWeapon.waited) {
        // The wait is counted down in the current weapon itself, so assigning another weapon
        // brings that one's own wait with it.
        currentWeapon.waitTime -= Time::Delta();
        currentWeapon.waited = currentWeapon.waitTime < 0.0f;
    }
    return currentWeapon.waited;
}

void FireControl::RunStopPhase() {
    if (!actionStopped) return;
    stopTimer += Time::Delta();
    if (stopTimer >= currentWeapon.stopTime) SetActionStopped(false);
}

void FireControl::ChargeOrShoot() {
    if (isLazer) return;
    if (charge <= 0) {
        Reload();
    } else if (shootTimer >= currentWeapon.shootTime) {
        Shoot();
    } else {
        shootTimer += Time::Delta();
    }
}

void FireControl::Reload() {
    if (!actionStopped) chargeTimer += Time::Delta();
    if (chargeTimer >= currentWeapon.chargeTime) {
        charge = currentWeapon.maxCharge;
        // A full timer makes the first shot of the burst due at the next tick.
        shootTimer = currentWeapon.shootTime;
    }
    _ring.Show(chargeTimer, currentWeapon.chargeTime);
}

void FireControl::Shoot() {
    for (const Ref<EnemyWeapon>& weapon : weapons) {
        if (weapon) weapon->Fire();
    }
    stopTimer = 0.0f;
    SetActionStopped(true);

    // Subtracting rather than zeroing carries the overshoot into the next gap, so long ticks do
    // not slow the burst down.
    shootTimer -= currentWeapon.shootTime;
    // The charge starts over with the last shot, and Reload takes up from there.
    if (--charge == 0) chargeTimer = 0.0f;
    if (currentWeapon.chargeDownCount)
        _ring.Show(static_cast<float>(charge), static_cast<float>(currentWeapon.maxCharge));
}

void FireControl::SetActionStopped(bool isStopped) {
    actionStopped = isStopped;
    if (aimer) aimer->SetAiming(!isStopped);
    if (aimer2) aimer2->SetAiming(!isStopped);
    if (robot) robot->SetPaused(isStopped);
}
