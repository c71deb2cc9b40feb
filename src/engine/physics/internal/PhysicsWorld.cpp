/*
 * Keeps a Box2D world and the scene's objects in agreement, in both directions. Moves and changes
 * on the scene's side are queued and applied by CatchUp, before each step and before anyone is
 * handed the world. Results go back through ShowBodies, which names the body it is writing so that
 * its own writes are not queued as moves by game code. A step runs the solver, shows the bodies at
 * their new poses, looks for trigger overlaps, and lets the tracker call game code last, when the
 * world is no longer being walked.
 */
#include "engine/physics/internal/PhysicsWorld.h"

#include <algorithm>

#include "engine/physics/Effectors.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

// Up to this far, game code that moves a moving body is taken to add to its motion.
constexpr float kLongestNudge = 0.5f;
// So heavy that nothing shifts it.
constexpr float kPinnedMass = 1e12f;

// Entries live on the heap because components, queues and fixtures keep plain pointers to them,
// which must survive the list growing.
template <class Placed>
Placed& Append(std::vector<std::unique_ptr<Placed>>& list, Placed placed) {
    placed.index = list.size();
    return *list.emplace_back(std::make_unique<Placed>(std::move(placed)));
}

// The last entry fills the gap, so the order changes: discarding slot 1 of 4 moves slot 3 into it.
// The queue must let go first, or CatchUp would follow a dead pointer.
template <class Placed>
void Discard(std::vector<std::unique_ptr<Placed>>& list, std::vector<Placed*>& queue, Placed& placed) {
    if (placed.isQueued) std::erase(queue, &placed);
    const std::size_t index = placed.index;
    list[index].swap(list.back());
    list[index]->index = index;
    list.pop_back();
}

template <class Placed>
void Enqueue(std::vector<Placed*>& queue, Placed& placed) {
    if (!std::exchange(placed.isQueued, true)) queue.push_back(&placed);
}

// Box2D aborts on a pose that is not a number.
bool IsSound(const PlanePose& pose) {
    // One part that is infinite or not a number spoils the whole sum, so a single test covers all
    // three.
    return std::isfinite(pose.position.x + pose.position.y + pose.angle);
}

// The position and rotation are read back from the object, not taken from the pose, so that
// rounding on the way does not look like a move by game code later.
void Remember(PlacedBody& placed, const PlanePose& pose) {
    const Object& object = placed.component.Owner();
    placed.shown = pose;
    placed.seenPosition = object.Position2D();
    placed.seenRotation = object.Rotation();
}

void Show(PlacedBody& placed, const PlanePose& pose) {
    const bool hasMoved = pose.position != placed.shown.position;
    const bool hasTurned = pose.angle != placed.shown.angle;
    if (!hasMoved && !hasTurned) return;

    Object& object = placed.component.Owner();
    if (hasMoved) object.SetPosition2D(pose.position);
    if (hasTurned) object.SetRotation(TurnZ(pose.angle * kRadiansToDegrees) * placed.tilt);
    Remember(placed, pose);
}

// A step takes only its own length's share of the walk, which keeps the pace even when frames and steps differ.
void BeginWalk(PlacedBody& placed, float seconds) {
    // A walk of 0.4 with 0.04 seconds left runs at speed 10. A step of 0.02 covers 0.2 of it and
    // leaves 0.2 for the other 0.02 seconds. If less time is left than the step takes, the whole
    // walk is spent in this step.
    const float available = std::max(placed.walkSeconds, seconds);
    placed.walkSeconds = available - seconds;
    if (placed.walk == Vec2(0.0f)) return;

    placed.velocityBeforeWalk = placed.body->GetLinearVelocity();
    placed.body->SetLinearVelocity(*placed.velocityBeforeWalk + ToBox2D(placed.walk / available));
    placed.walk *= placed.walkSeconds / available;
}

// Putting the old velocity back keeps the walk from turning into lasting speed. Bodies that did
// not walk have nothing stored and are left alone.
void EndWalk(PlacedBody& placed) {
    if (const auto velocity = std::exchange(placed.velocityBeforeWalk, {})) placed.body->SetLinearVelocity(*velocity);
}

// The moment of inertia of a body of mass 1, about its origin.
float UnitInertia(const b2Body& body) {
    b2MassData total{};
    for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        if (fixture->IsSensor()) continue;
        b2MassData part;
        fixture->GetShape()->ComputeMass(&part, 1.0f);
        total.mass += part.mass;
        total.I += part.I;
    }
    // Parts with mass 2 and inertia 3, and mass 4 and inertia 9, give 12 / 6 = 2. Without any
    // solid area the answer is 1, which avoids dividing by zero.
    return total.mass > 0.0f ? total.I / total.mass : 1.0f;
}

}  // namespace

PhysicsWorld::PhysicsWorld() {
    _world.SetContactFilter(&_rules);
    _world.SetContactListener(&_rules);
    // A sleeping body would report no contacts.
    _world.SetAllowSleeping(false);
    // Warm starting scales the last impulses by the change in step length, which bullet time makes a thousandfold.
    // It is there for stacks, and nothing here is stacked.
    _world.SetWarmStarting(false);
}

void PhysicsWorld::Add(Rigidbody& body) {
    b2BodyDef definition;
    definition.type = b2_kinematicBody;
    definition.linearVelocity = ToBox2D(body.velocity);
    definition.angularVelocity = body.angularVelocity * kDegreesToRadians;

    body._placed = &Append(_bodies, PlacedBody{.component = body, .body = _world.CreateBody(&definition)});
    body.Owner().ReportMoves();
    ApplyFields(*body._placed);
    Teleport(*body._placed);
    // Colliders on or below this object may now belong to this body, so each is asked to reshape.
    for (const Ref<Collider>& collider : body.Owner().GetComponentsInChildren<Collider>()) collider->Reshape();
}

void PhysicsWorld::Remove(Rigidbody& body) {
    PlacedBody& placed = *std::exchange(body._placed, nullptr);
    // Detach takes the collider off this list, which ends the loop, and still needs the Box2D
    // body, which is therefore destroyed afterwards. The queued change attaches the collider anew
    // at the next CatchUp.
    while (!placed.colliders.empty()) {
        PlacedCollider& collider = *placed.colliders.back();
        Detach(collider);
        NoteChange(collider);
    }
    _world.DestroyBody(placed.body);
    Discard(_bodies, _queuedBodies, placed);
}

void PhysicsWorld::Add(Collider& collider) {
    // No fixtures yet: the collider is only queued, and CatchUp builds it.
    collider._placed = &Append(_colliders, PlacedCollider{.component = collider});
    collider.Owner().ReportMoves();
    NoteChange(*collider._placed);
}

void PhysicsWorld::Remove(Collider& collider) {
    PlacedCollider& placed = *std::exchange(collider._placed, nullptr);
    Detach(placed);
    Discard(_colliders, _queuedColliders, placed);
    // Last, because exit callbacks run game code, which should find the collider already gone from
    // the world.
    _tracker.EndContactsOf(collider);
}

void PhysicsWorld::NoteMove(PlacedBody& placed) {
    if (&placed != _bodyBeingShown) Enqueue(_queuedBodies, placed);
}

void PhysicsWorld::NoteMove(PlacedCollider& placed) {
    // A collider carried by the body being shown moves along with it, so its place on the body is
    // unchanged.
    if (!placed.carrier || placed.carrier != _bodyBeingShown) Enqueue(_queuedColliders, placed);
}

void PhysicsWorld::NoteChange(PlacedCollider& placed) {
    placed.needsRebuild = true;
    Enqueue(_queuedColliders, placed);
}

void PhysicsWorld::ApplyFields(PlacedBody& placed) {
    const Rigidbody& fields = placed.component;
    b2Body& body = *placed.body;
    body.SetType(fields.type == BodyType::Dynamic ? b2_dynamicBody : b2_kinematicBody);
    body.SetLinearDamping(fields.drag);
    body.SetAngularDamping(fields.angularDrag);
    body.SetGravityScale(fields.isPinned ? 0.0f : fields.gravityScale);
    body.SetBullet(fields.isFast);

    // Zero inertia is how Box2D is told not to turn a body. A pinned body gets its inertia from
    // its ordinary mass, so it can still be turned although it cannot be shifted.
    const bool spins = fields.canSpin || fields.isPinned;
    const b2MassData mass{.mass = fields.isPinned ? kPinnedMass : fields.mass,
                          .center = b2Vec2_zero,
                          .I = spins ? fields.mass * UnitInertia(body) : 0.0f};
    body.SetMassData(&mass);
}

void PhysicsWorld::Teleport(PlacedBody& placed) {
    const Object& object = placed.component.Owner();
    const PlanePose pose = PlanePose::Of(object);
    if (IsSound(pose)) placed.body->SetTransform(ToBox2D(pose.position), pose.angle);
    // The previous pose jumps along, so that nothing is blended across the teleport.
    placed.previous = placed.Pose();
    // The tilt is what is left of the rotation without its turn about Z. Show multiplies it back
    // in.
    placed.tilt = TurnZ(-pose.angle * kRadiansToDegrees) * object.Rotation();
    Remember(placed, placed.previous);
}

const b2World& PhysicsWorld::Current() {
    CatchUp();
    return _world;
}

void PhysicsWorld::Run(Phase phase) {
    if (phase == Phase::PhysicsStep) {
        Step(Time::Delta());
    } else if (phase == Phase::Interpolate) {
        // Moves by game code must reach the bodies first, or showing them would overwrite those
        // moves.
        CatchUp();
        ShowBodies(Time::StepFraction());
    }
}

void PhysicsWorld::Step(float seconds) {
    CatchUp();
    for (const auto& placed : _bodies) {
        placed->previous = placed->Pose();
        BeginWalk(*placed, seconds);
    }

    _rules.BeginStep();
    _world.Step(seconds, kVelocityIterations, kPositionIterations);

    for (const auto& placed : _bodies) EndWalk(*placed);

    // Contact callbacks see the bodies where they really are.
    ShowBodies(1.0f);
    // Whatever showing the bodies has queued is applied before overlaps are looked for.
    CatchUp();
    FindOverlaps();
    _tracker.Deliver();
}

// Box2D pairs nothing without a dynamic body, so trigger contacts are all found here.
void PhysicsWorld::FindOverlaps() {
    LayerMask triggerLayers;
    LayerMask reachedByTriggers;  // beyond the matrix
    for (int layer = 0; layer < kLayerCount; ++layer) {
        if (_triggerCounts[layer] > 0) triggerLayers = triggerLayers | LayerMask::Of(layer);
        // Two bodies are compared only from the one with the lower index, which may be the plain
        // collider. It must not be skipped when only the trigger's own extra layers join the two.
        if (_triggerReachCounts[layer] > 0) reachedByTriggers = reachedByTriggers | LayerMask::Of(layer);
    }

    // The search starts from bodies only, so two colliders without a body never overlap for the
    // tracker.
    for (const auto& body : _bodies) {
        for (const PlacedCollider* collider : body->colliders) {
            const LayerMask reach = _settings.touches[collider->layer] | collider->alsoTouches;
            const bool mayMeetATrigger = collider->isTrigger || (reach & triggerLayers) != LayerMask() ||
                                         reachedByTriggers.Contains(collider->layer);
            if (!mayMeetATrigger) continue;
            for (b2Fixture* fixture : collider->fixtures) FindOverlaps(*fixture);
        }
    }
}

void PhysicsWorld::FindOverlaps(b2Fixture& fixture) {
    const PlacedCollider& own = ColliderOf(fixture);
    const b2Transform& pose = fixture.GetBody()->GetTransform();
    b2AABB bounds;
    fixture.GetShape()->ComputeAABB(&bounds, pose, 0);

    VisitFixtures(_world, bounds, [&](b2Fixture& candidate) {
        const PlacedCollider& other = ColliderOf(candidate);
        // Solid pairs are left to the contact rules. The index test below also drops colliders of
        // the same body.
        if (!own.isTrigger && !other.isTrigger) return;
        // Two bodies find each other, and once is enough.
        if (other.carrier && other.carrier->index <= own.carrier->index) return;
        if (MayMeet(_settings, own, other) && Overlaps(candidate, *fixture.GetShape(), pose)) {
            _tracker.ReportOverlap(own, other);
        }
    });
}

void PhysicsWorld::ShowBodies(float stepFraction) {
    for (const auto& placed : _bodies) {
        // Written so that a body at rest comes out exactly where it is.
        const PlanePose now = placed->Pose();
        // From 2 to 4 at a fraction of 0.25, the body is shown at 4 + (2 - 4) * 0.75 = 2.5.
        const float behind = 1.0f - stepFraction;
        _bodyBeingShown = placed.get();
        Show(*placed, {now.position + (placed->previous.position - now.position) * behind,
                       now.angle + (placed->previous.angle - now.angle) * behind});
    }
    _bodyBeingShown = nullptr;
}

void PhysicsWorld::CatchUp() {
    for (PlacedBody* placed : _queuedBodies) {
        placed->isQueued = false;
        FollowObject(*placed);
    }
    _queuedBodies.clear();

    for (PlacedCollider* placed : _queuedColliders) {
        placed->isQueued = false;
        FollowObject(*placed);
    }
    _queuedColliders.clear();
}

void PhysicsWorld::FollowObject(PlacedBody& placed) {
    const Object& object = placed.component.Owner();
    const PlanePose written = PlanePose::Of(object);
    const Vec2 shift = written.position - placed.seenPosition;
    const bool isMoving = placed.body->GetLinearVelocity() != b2Vec2_zero;
    // A body at rest is teleported by any shift. A moving one takes a shift of 0.3 as a nudge,
    // added to its current, shown and previous positions alike, while 0.6 teleports it.
    if (!IsSound(written) || Length(shift) > (isMoving ? kLongestNudge : 0.0f)) return Teleport(placed);

    // The body is up to a step ahead of what game code read from the object, and keeps that lead.
    PlanePose pose = placed.Pose();
    PlanePose shown = placed.shown;
    pose.position += shift;
    shown.position += shift;
    placed.previous.position += shift;

    const bool hasTurned = object.Rotation() != placed.seenRotation;
    if (hasTurned) {
        // A turn is taken over at once and in all three poses, so it is not blended in.
        pose.angle = shown.angle = placed.previous.angle = written.angle;
        placed.tilt = TurnZ(-written.angle * kRadiansToDegrees) * object.Rotation();
    }
    if (hasTurned || shift != Vec2(0.0f)) placed.body->SetTransform(ToBox2D(pose.position), pose.angle);
    Remember(placed, shown);
}

void PhysicsWorld::FollowObject(PlacedCollider& placed) {
    const Object& object = placed.component.Owner();
    if (placed.needsRebuild) {
        // Attaching again reads the layer, trigger flag and body afresh.
        Detach(placed);
        Attach(placed);
    }

    const PlanePose pose = PlanePose::Of(placed.carrier ? placed.carrier->component.Owner() : object);
    // Seen from its body, or from its own object if it has none, a collider that is merely carried
    // along keeps the same space and needs no new fixtures.
    const PlaneSpace space = PlaneSpace::Of(object.WorldMatrix()).SeenFrom(pose.position, pose.angle);
    // The rebuild mark stays set here, so the fixtures are made the next time the collider is
    // followed with a sound pose.
    if (!IsSound(pose) || !IsSound({space.Map(Vec2(1.0f)), space.radiusScale})) return;

    if (placed.ownBody) placed.ownBody->SetTransform(ToBox2D(pose.position), pose.angle);
    if (std::exchange(placed.needsRebuild, false) || !space.IsCloseTo(placed.space)) Rebuild(placed, space);
}

// New fixtures are invisible to game code, since the tracker goes by colliders.
void PhysicsWorld::Rebuild(PlacedCollider& placed, const PlaneSpace& space) {
    const Collider& collider = placed.component;
    b2Body* const carrying = placed.carrier ? placed.carrier->body : placed.ownBody;
    if (!carrying) return;  // not attached, so there is nothing to build on
    b2Body& body = *carrying;
    for (b2Fixture* fixture : placed.fixtures) body.DestroyFixture(fixture);
    placed.fixtures.clear();
    placed.space = space;

    _pieces.clear();
    ShapeBuilder builder(space, collider.offset, _pieces);
    collider.Build(builder);

    b2FixtureDef definition;
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&placed);
    definition.isSensor = placed.isTrigger;
    definition.friction = collider.friction;
    definition.restitution = collider.bounciness;
    // Box2D otherwise swallows the bounce of slow hits.
    definition.restitutionThreshold = 0.0f;
    for (const Convex& piece : _pieces) placed.fixtures.push_back(AddFixture(body, definition, piece));
    // The inertia depends on the fixtures, and adding them may have changed the mass, so both are
    // set again.
    if (placed.carrier) ApplyFields(*placed.carrier);
}

void PhysicsWorld::Attach(PlacedCollider& placed) {
    const Collider& collider = placed.component;
    const Ref<OneWayEffector> oneWay = collider.GetComponent<OneWayEffector>();
    placed.isOneWay = oneWay && oneWay->IsRunning();
    placed.layer = collider.Owner().Layer();
    placed.alsoTouches = collider.alsoTouches;
    placed.isTrigger = collider.isTrigger;
    // Counted by the copies made above. Detach subtracts by the same copies, so the counts stay
    // right even if the component's layer has changed since.
    if (placed.isTrigger) CountTrigger(placed, 1);

    const Ref<Rigidbody> body = collider.Body();
    // A body that is not in the world yet carries nothing, and the collider gets a body of its
    // own, static by Box2D's default.
    placed.carrier = body ? body->_placed : nullptr;
    if (placed.carrier) {
        placed.carrier->colliders.push_back(&placed);
    } else {
        const b2BodyDef definition;
        placed.ownBody = _world.CreateBody(&definition);
    }
}

void PhysicsWorld::CountTrigger(const PlacedCollider& placed, int change) {
    _triggerCounts[placed.layer] += change;
    for (int layer = 0; layer < kLayerCount; ++layer) {
        if (placed.alsoTouches.Contains(layer)) _triggerReachCounts[layer] += change;
    }
}

// Detaching twice does no harm, since everything is cleared as it is released. Destroying an own
// body takes its fixtures with it, so only those on a carrier are destroyed one by one.
void PhysicsWorld::Detach(PlacedCollider& placed) {
    if (std::exchange(placed.isTrigger, false)) CountTrigger(placed, -1);
    if (placed.ownBody) _world.DestroyBody(std::exchange(placed.ownBody, nullptr));
    if (PlacedBody* carrier = std::exchange(placed.carrier, nullptr)) {
        for (b2Fixture* fixture : placed.fixtures) carrier->body->DestroyFixture(fixture);
        std::erase(carrier->colliders, &placed);
        // Box2D forgets the mass along with a fixture.
        ApplyFields(*carrier);
    }
    placed.fixtures.clear();
}

}  // namespace engine
