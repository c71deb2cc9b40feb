#pragma once

#include "engine/scene/Object.h"
#include "framework/combat/DamageType.h"

// A hit by one of the player's weapons. It answers false for what is gone, is no enemy or cannot be hurt. While time
// stands still nothing is hurt, so that no level is won from the pause screen.
bool HurtEnemy(engine::Ref<engine::Object> victim, int blood, Vexa::Data::DamageType damageType);
