// The fall of the player's role into a pit. In a level with cliffs the floor is a set of ground areas: a role that
// leaves them sinks away from the camera, loses the stick, and dies a second of game time later, whatever shields
// it has. A revive after that brings it back at the last safe point it passed over, in the play plane: lasting floor
// all round it, and nothing near that hurts.
//
// The ball and the robot each hold one and step it every frame. What they make of leaving the floor and of
// reaching the bottom of the pit is their own, through the two hooks.
#pragma once

#include "engine/core/Hook.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"

namespace engine {
class Component;
}

class PlayerSystem;

class PitFall {
public:
    // What a frame of the fall needs to know of the role.
    struct Body {
        float radius = 0.0f;   // of its collider
        float gravity = 0.0f;  // of its sinking, in units per second squared
        int fallDamage = 0;    // what the pit does to it when its second is up
    };

    // `role` moves with the fall and runs its routine.
    explicit PitFall(engine::Component& role) : _role(role) {}

    // As it goes over the edge, before the stick goes dead.
    engine::Hook<> onLeaveGround;
    // When it comes to rest at the bottom of the pit, at its position there.
    engine::Hook<engine::Vec3> onLand;

    // One frame: the ground checks when the level has cliffs, then the sinking.
    void Step(PlayerSystem& player, const Body& body);

    // Whether the level has pits to fall into. Either way the role stands on the floor.
    void SetCliff(bool isOn);
    // A level's start is where a fall revives the role until it has found safer ground.
    void PlaceAtStart(engine::Vec3 position);
    // Back on the floor, for a show: not falling, and the last death forgotten.
    void Reset();
    // A death in flight is revived as one in a pit would be: the role may have been over one.
    void MarkDropDied() { _isDropDied = true; }

    bool IsOnGround() const { return _isOnGround; }
    // It has left the floor for good.
    bool IsDrop() const { return _isDrop; }
    // The last death was a fall, and a show should bring it back at the safe point.
    bool IsDropDied() const { return _isDropDied; }
    engine::Vec3 LastRevivePosition() const { return _lastRevivePosition; }

private:
    void CheckGround(PlayerSystem& player, const Body& body);
    void Sink(float gravity);
    engine::Routine FallToDeath(engine::Ref<PlayerSystem> player, int damage);

    engine::Component& _role;
    bool _checkGround = true;
    bool _isOnGround = true;
    bool _isDrop = false;
    bool _isDropDied = false;
    float _zGround = 0.0f;          // the depth it is sinking to
    float _appendZVelocity = 0.0f;  // units a second, away from the camera
    engine::Vec3 _lastRevivePosition{};
};
