#pragma once

#include "engine/core/Math.h"
#include "framework/combat/DamageType.h"

enum class CombatType { Player, Enemy, Neutral, Bullet };

// A damage that kills whatever takes damage at all.
inline constexpr int kLethalDamage = 9999;

// Anything that can be hurt: the ball, the robot, enemies, missiles, bricks and bombs. Whoever deals a hit looks
// for it on the object whose collider was struck.
class ICombatController {
public:
    virtual ~ICombatController() = default;

    virtual ::CombatType CombatType() const = 0;
    virtual void Damage(int blood, Vexa::Data::DamageType demageType) = 0;
    // A blast that has just dealt its damage throws its victim outwards. Only the ball gives way.
    virtual void PushByBlast(engine::Vec2 /*direction*/, float /*speed*/) {}
};
