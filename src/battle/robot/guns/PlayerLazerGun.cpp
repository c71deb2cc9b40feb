/*
 * Hurts whatever the beam touches on each frame that the gun is on, without asking the fire
 * switch; the ring only shows on or off.
 */
#include "battle/robot/guns/PlayerLazerGun.h"

#include "battle/robot/HurtEnemy.h"

using namespace engine;

void PlayerLazerGun::OnEnableGun() {
    ClearBeam();
    SetValue(1.0f);
}

void PlayerLazerGun::OnDisableGun() {
    ClearBeam();
    SetValue(0.0f);
}

void PlayerLazerGun::UpdateGun() {
    for (const Ref<Object>& victim : Trace(1.0f, AtEnemy::Pass)) HurtEnemy(victim, _damageValue, _damageType);
}
