#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A contact between two solid colliders, as one of them sees it.
struct Collision {
    Ref<Collider> collider;  // the other one
    Ref<Object> object;      // the other collider's object
    Ref<Collider> ownCollider;
    Vec2 point{};
    Vec2 normal{};            // unit length, from the other collider towards our own
    Vec2 relativeVelocity{};  // the other's less our own, before the bounce
    float impulse = 0.0f;     // along the normal, in this step
};

}  // namespace engine
