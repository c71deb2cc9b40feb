#include "battle/robot/HurtEnemy.h"

#include "data/settings/LayerResources.h"
#include "engine/scene/Component.h"
#include "framework/combat/ICombatController.h"

using namespace engine;

bool HurtEnemy(Ref<Object> victim, int blood, Vexa::Data::DamageType damageType) {
    if (!victim || !LayerResources::enemy().Contains(victim->Layer())) return false;
    const Ref<ICombatController> target = victim->GetComponent<ICombatController>();
    if (!target) return false;
    target->Damage(blood, damageType);
    return true;
}
