// What every kind of enemy needs: finding the player, turning to it and hurting it.
#pragma once

#include "engine/scene/Template.h"
#include "framework/combat/DamageType.h"

namespace EnemyUtils {

// The point that follows the ball or the robot. There is none outside a battle.
engine::Ref<engine::Object> PlayerTarget();

// The turn in the play plane that points the object's up axis at `point`.
engine::Quat FacingPoint(const engine::Object& object, engine::Vec3 point);

// Something that takes no damage is left alone, and so is everything while time stands still.
void Hurt(const engine::Object& victim, int blood, Vexa::Data::DamageType type);

// A copy of the template below `holder`, at the holder's own position and rotation.
engine::Ref<engine::Object> Attach(const engine::Template& part, engine::Object& holder);

}  // namespace EnemyUtils
