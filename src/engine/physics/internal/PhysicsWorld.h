#pragma once

#include <memory>

#include "engine/core/System.h"
#include "engine/physics/internal/ContactRules.h"

namespace engine {

// Keeps a Box2D world in step with the running bodies and colliders.
//
// Changes made by game code are queued, and carried over before the next step or query. What stands still and has
// no body therefore costs nothing.
class PhysicsWorld final : public System {
public:
    PhysicsWorld();

    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void Add(Collider& collider);
    void Remove(Collider& collider);

    void NoteMove(PlacedBody& placed);
    void NoteMove(PlacedCollider& placed);
    void NoteChange(PlacedCollider& placed);
    // Carries over the body's fields, except for its motion.
    static void ApplyFields(PlacedBody& placed);
    // Puts the body exactly where its object is.
    static void Teleport(PlacedBody& placed);

    // Up to date with all that game code has done.
    const b2World& Current();
    const PhysicsSettings& Settings() const { return _settings; }

    void Run(Phase phase) override;

private:
    void Step(float seconds);
    void FindOverlaps();
    void FindOverlaps(b2Fixture& fixture);
    void ShowBodies(float stepFraction);

    void CatchUp();
    static void FollowObject(PlacedBody& placed);
    void FollowObject(PlacedCollider& placed);
    void Rebuild(PlacedCollider& placed, const PlaneSpace& space);
    void Attach(PlacedCollider& placed);
    void Detach(PlacedCollider& placed);
    // Keeps the tally of running triggers by layer, and by the layers that they add to what theirs touches.
    void CountTrigger(const PlacedCollider& placed, int change);

    const PhysicsSettings _settings = PhysicsSettings::Load();
    ContactTracker _tracker;
    ContactRules _rules{_settings, _tracker};
    b2World _world{ToBox2D(_settings.gravity)};

    std::vector<std::unique_ptr<PlacedBody>> _bodies;
    std::vector<std::unique_ptr<PlacedCollider>> _colliders;
    std::vector<PlacedBody*> _queuedBodies;
    std::vector<PlacedCollider*> _queuedColliders;
    const PlacedBody* _bodyBeingShown = nullptr;
    std::array<int, kLayerCount> _triggerCounts{};
    std::array<int, kLayerCount> _triggerReachCounts{};
    std::vector<Convex> _pieces;  // kept for its memory
};

}  // namespace engine
