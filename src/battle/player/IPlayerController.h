#pragma once

#include "engine/scene/Object.h"
#include "framework/combat/DamageType.h"

class PlayerSystem;

// Something the player can steer: the ball or a robot.
class IPlayerController {
public:
    virtual ~IPlayerController() = default;

    virtual engine::Object& gameObject() const = 0;

    // Set up, and the current controller.
    virtual bool IsInit() const = 0;
    // A second call does nothing.
    virtual void Init(PlayerSystem& playerSystem) = 0;
    // It becomes, or stops being, the current controller.
    virtual void Enter() = 0;
    virtual void Exit() = 0;

    // Stands it at a level's start, which is also where a fall revives it until it has found safer ground.
    virtual void PlaceAtStart(engine::Vec3 position) = 0;
    // Brings it into play, at a level's start or after a revive.
    virtual void Show() = 0;
    // Its entrance, which follows Show at a level's start.
    virtual void Birth() {}
    virtual void Hide() = 0;

    // After every loss of hit points. `blood` is the change: negative or 0.
    virtual void OnInjured(bool isDied, int blood, Vexa::Data::DamageType damageType) = 0;
    // The shield that follows a revive stops everything.
    virtual void EnableRevShield() = 0;
    virtual void DisableRevShield() = 0;

    virtual void StopMove() = 0;
    virtual bool isMoving() const = 0;
    // Its speed as a share of its cruising speed, at most 1.
    virtual float speedScale() const = 0;
};
