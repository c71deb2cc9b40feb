#pragma once

#include "engine/scene/Object.h"
#include "framework/combat/DamageType.h"

// A hit by one of the player's weapons. It does nothing to what is gone, is no enemy or cannot be hurt, and then
// answers false.
bool HurtEnemy(engine::Ref<engine::Object> victim, int blood, Vexa::Data::DamageType damageType);
