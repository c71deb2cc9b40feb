// What the physics world keeps for each running body and collider, and the passage to and from Box2D's types.
#pragma once

#include <vector>

#include <box2d/box2d.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/PhysicsSettings.h"
#include "engine/physics/internal/ShapeBuilder.h"

namespace engine {

struct PlanePose {
    Vec2 position{};
    float angle = 0.0f;  // radians

    static PlanePose Of(const Object& object);
};

struct PlacedBody {
    PlanePose Pose() const;

    Rigidbody& component;
    std::size_t index = 0;  // in the world's list
    b2Body* body = nullptr;
    std::vector<PlacedCollider*> colliders;
    bool isQueued = false;

    PlanePose previous;  // before the last step
    PlanePose shown;     // last given to the object, or taken from it
    // What the object's pose read after that. Any difference is game code's doing.
    Vec2 seenPosition{};
    Quat seenRotation = kNoRotation;
    Quat tilt = kNoRotation;  // the object's rotation without its turn in the plane

    // What MoveBy has asked for and no step has done yet, and the game time of the frames that asked.
    Vec2 walk{};
    float walkSeconds = 0.0f;
    std::int64_t lastWalkFrame = -1;
    std::optional<b2Vec2> velocityBeforeWalk;  // during a step in which it walks
};

struct PlacedCollider {
    Collider& component;
    std::size_t index = 0;
    PlacedBody* carrier = nullptr;
    b2Body* ownBody = nullptr;  // a static one, for a collider without a carrier
    std::vector<b2Fixture*> fixtures;
    bool isQueued = false;
    bool needsRebuild = true;

    // As they were when the fixtures were made.
    PlaneSpace space;  // the object's, seen from the body
    int layer = 0;
    LayerMask alsoTouches;
    bool isTrigger = false;
    bool isOneWay = false;
};

// Whether the two may meet at all: the layer matrix, widened by each collider's own additions.
inline bool MayMeet(const PhysicsSettings& settings, const PlacedCollider& a, const PlacedCollider& b) {
    return (settings.touches[a.layer] | a.alsoTouches).Contains(b.layer) || b.alsoTouches.Contains(a.layer);
}

inline b2Vec2 ToBox2D(Vec2 vector) {
    return {vector.x, vector.y};
}
inline Vec2 ToVec2(b2Vec2 vector) {
    return {vector.x, vector.y};
}

inline PlacedCollider& ColliderOf(b2Fixture& fixture) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): Box2D keeps a fixture's owner as a number
    return *reinterpret_cast<PlacedCollider*>(fixture.GetUserData().pointer);
}

b2Fixture* AddFixture(b2Body& body, b2FixtureDef definition, const Convex& piece);
// The fixture's shape in the world.
Convex WorldShape(const b2Fixture& fixture);
bool Overlaps(const b2Fixture& fixture, const b2Shape& shape, const b2Transform& pose);

// Visits the fixtures that may reach into the box.
template <class Visitor>
void VisitFixtures(const b2World& world, const b2AABB& bounds, const Visitor& visit) {
    struct Callback final : b2QueryCallback {
        explicit Callback(const Visitor& visitor) : visit(visitor) {}

        bool ReportFixture(b2Fixture* fixture) override {
            visit(*fixture);
            return true;
        }

        const Visitor& visit;
    } callback(visit);
    world.QueryAABB(&callback, bounds);
}

}  // namespace engine
