#pragma once

#include <string>

#include "engine/core/Hook.h"
#include "engine/core/Math.h"
#include "framework/combat/DamageType.h"

namespace engine {
class Collider;
struct Collision;
}  // namespace engine

namespace Vexa::Data {
class RoleInfo;
}

class SkillBase;

// What the ball offers the skills it holds.
class ISkillHandler {
public:
    virtual ~ISkillHandler() = default;

    // The stick's dead zone.
    virtual float InputDieZoom() const = 0;
    virtual float Radius() const = 0;
    virtual Vexa::Data::RoleInfo& Info() const = 0;
    // Whether the ball keeps to its cruising speed, can fall, and is in a bullet-time room.
    virtual bool UseLimit() const = 0;
    virtual bool UseGravity() const = 0;
    virtual bool UseHappiness() const = 0;
    // Whether it passes through enemies and bricks.
    virtual bool isAcross() const = 0;
    // Sets that for ordinary rolling. A flight passes through to its end regardless.
    virtual void SetAcrossBetweenFlights(bool isUse) = 0;
    virtual void SetPosition(engine::Vec2 position) = 0;

    // Adding a skill that is held does nothing; removing one that is not throws.
    virtual void AddSkill(const std::string& skillName) = 0;
    virtual void RemoveSkill(const std::string& skillName) = 0;
    // Warns when it holds no such skill.
    virtual engine::Ref<SkillBase> GetSkill(const std::string& skillName) const = 0;

    // The shield that takes one hit.
    virtual bool IsShield() const = 0;
    virtual void EnableShield() = 0;
    virtual void DisableShield(bool isEffect) = 0;

    // Within a frame, the stick's hooks run in this order.
    engine::Hook<> onAxisPress;  // every frame it is held
    engine::Hook<engine::Vec2> onAxisValueUpdate;
    engine::Hook<> onAxisDown;
    engine::Hook<> onAxisUp;
    engine::Hook<engine::Vec2, engine::Vec2> onInputDirectChanged;  // the old velocity and the new

    // Before the ball damages the wall.
    engine::Hook<const engine::Collision&> onHitCollisionWall;
    engine::Hook<engine::Collider&> onHitTriggerWall;
    // Damage is about to count, unless the last listener that answers sets the flag to false.
    engine::Hook<int, Vexa::Data::DamageType, bool&> onDamageCheck;
    engine::Hook<Vexa::Data::DamageType> onDied;

    engine::Hook<const std::string&, SkillBase&> onAddSkill;
    engine::Hook<const std::string&, SkillBase&> onRemoveSkill;

    // Takes all of one listener's callbacks out of the hooks.
    void Unhook(const engine::Tracked* listener);
};
