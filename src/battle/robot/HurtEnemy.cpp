/*
 * Passes a hit on to EnemyUtils for objects on an enemy layer, and answers whether the victim
 * carries an ICombatController.
 */
#include "battle/robot/HurtEnemy.h"

#include "data/settings/LayerResources.h"
#include "enemies/core/EnemyUtils.h"
#include "framework/combat/ICombatController.h"

using namespace engine;

bool HurtEnemy(Ref<Object> victim, int blood, Vexa::Data::DamageType damageType) {
    if (!victim || !LayerResources::enemy().Contains(victim->Layer())) return false;
    EnemyUtils::Hurt(*victim, blood, damageType);
    return static_cast<bool>(victim->GetComponent<ICombatController>());
}
