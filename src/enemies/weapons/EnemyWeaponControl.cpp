/*
 * Lets content set the single weapon under the key "weapon".
 */
#include "enemies/weapons/EnemyWeaponControl.h"

#include "engine/content/Fields.h"

void EnemyWeaponControl::Describe(engine::Fields<EnemyWeaponControl>& fields) {
    fields.Inherit<FireControl>().Add("weapon", &EnemyWeaponControl::currentWeapon);
}
