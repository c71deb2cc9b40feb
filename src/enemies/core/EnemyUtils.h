// What every kind of enemy needs: finding the player, turning to it and hurting it.
#pragma once

#include "engine/scene/Template.h"
#include "framework/combat/DamageType.h"

namespace EnemyUtils {

// The point that follows the ball or the robot. There is none outside a battle.
engine::Ref<engine::Object> PlayerTarget();

// The ball or the robot itself. There is none outside a battle, nor in a robot's level until the robot has come.
engine::Ref<engine::Object> PlayerBody();

// Turns the object's up axis towards `direction`, for one frame at that speed.
void TurnTowards(engine::Object& object, engine::Vec2 direction, float degreesPerSecond);

// An explosion that spares nobody: the player, enemies, bricks and bombs.
void Blast(engine::Vec3 center, float radius);

// The turn in the play plane that points the object's up axis at `point`.
engine::Quat FacingPoint(const engine::Object& object, engine::Vec3 point);

// Something that takes no damage is left alone, and so is everything while time stands still.
void Hurt(const engine::Object& victim, int blood, Vexa::Data::DamageType type);

// A copy of the template below `holder`, at the holder's own position and rotation.
engine::Ref<engine::Object> Attach(const engine::Template& part, engine::Object& holder);

}  // namespace EnemyUtils
