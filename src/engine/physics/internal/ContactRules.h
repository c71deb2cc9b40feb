#pragma once

#include "engine/physics/internal/ContactTracker.h"
#include "engine/physics/internal/PhysicsSettings.h"
#include "engine/physics/internal/Placed.h"

namespace engine {

// Steers Box2D's solid contacts while it steps, and reports them to the tracker. It applies the layer matrix and
// one-way colliders, and takes over the bounce of circles off walls.
//
// Left to itself, Box2D solves all of a ball's contacts at once: the ball turns straight back at the seam between
// two boxes, and loses speed in a sharp corner. Here it is mirrored off one wall at a time.
class ContactRules final : public b2ContactFilter, public b2ContactListener {
public:
    ContactRules(const PhysicsSettings& settings, ContactTracker& tracker) : _settings(settings), _tracker(tracker) {}

    void BeginStep();

private:
    // How two fixtures touch. Point, normal and velocity are as `second` sees them.
    struct Touch {
        b2Contact* contact;
        b2Fixture* first;
        b2Fixture* second;
        float separation;
        ContactTracker::Impact impact;
    };

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;

    static std::optional<Touch> Measure(b2Contact& contact, b2Fixture& second);
    bool PassesThrough(const Touch& touch) const;
    void MeetWalls(const Touch& touch);
    void FindWalls(const Touch& touch);
    void Rebound(b2Body& ball);
    void Report(const Touch& touch);

    const PhysicsSettings& _settings;
    ContactTracker& _tracker;
    // Bodies on their way through a one-way collider, in this step and in the last.
    std::vector<ColliderPair> _passing;
    std::vector<ColliderPair> _passingBefore;
    std::vector<Touch> _walls;  // around the circle at hand, deepest first
};

}  // namespace engine
