/*
 * Answers ray, circle and box questions about the colliders in PhysicsWorld. Each such question
 * becomes a Query, which pairs bounds for a coarse search with an exact test for a single fixture.
 * VisitHits runs it, filters by layer and trigger setting, and passes on what is found as RayHits.
 * NearestHit keeps the closest of them, while AllHits merges the fixtures of one collider and
 * sorts by distance. The public casts and overlaps only choose a query and one of these two.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/physics/internal/PhysicsWorld.h"

namespace engine {

namespace {

// Further than any level is wide.
constexpr float kLongestCast = 10'000.0f;

using Spot = Convex::Spot;

// A question to put to each fixture within some bounds: `test` answers with the spot that it finds, if any.
template <class Test>
struct Query {
    b2AABB bounds;
    Test test;
};

// Lets Query{bounds, lambda} deduce Test, since a lambda's type has no name to write out.
template <class Test>
Query(b2AABB, Test) -> Query<Test>;

b2AABB Bounds(Vec2 from, Vec2 to, float margin) {
    // The two points may come in either order: (3, 0) and (1, 2) with margin 0.5 give (0.5, -0.5)
    // to (3.5, 2.5).
    return {ToBox2D(glm::min(from, to) - margin), ToBox2D(glm::max(from, to) + margin)};
}

auto CastQuery(Vec2 origin, float radius, Vec2 direction, float distance) {
    const Vec2 heading = Normalized(direction);
    // An endless cast must be cut short here: infinity times a heading component of 0 is not a
    // number, which would spoil the bounds. A negative distance becomes 0.
    const float reach = Clamp(distance, 0.0f, kLongestCast);
    return Query{Bounds(origin, origin + heading * reach, radius),
                 [=](const b2Fixture& fixture) { return WorldShape(fixture).Cast(origin, radius, heading, reach); }};
}

auto CircleQuery(Vec2 center, float radius) {
    return Query{Bounds(center, center, radius), [=](const b2Fixture& fixture) {
                     const Spot nearest = WorldShape(fixture).Nearest(center);
                     // A collider exactly at the radius still counts.
                     return nearest.distance <= radius ? std::optional(nearest) : std::nullopt;
                 }};
}

auto BoxQuery(Vec2 center, Vec2 size, float degrees) {
    b2PolygonShape box;
    box.SetAsBox(std::abs(size.x) / 2.0f, std::abs(size.y) / 2.0f);
    // Box2D gives polygons a thin skin by default, which could let the box reach beyond its stated
    // size.
    box.m_radius = 0.0f;
    const b2Transform pose(ToBox2D(center), b2Rot(degrees * kDegreesToRadians));
    // Half the diagonal covers the box at any angle: a size of (6, 8) gives a margin of 5.
    return Query{Bounds(center, center, Length(size) / 2.0f), [=](const b2Fixture& fixture) {
                     if (!Overlaps(fixture, box, pose)) return std::optional<Spot>();
                     // The overlap test alone decides on a hit. The nearest spot to the center
                     // only supplies the distance by which hits are ordered.
                     return std::optional(WorldShape(fixture).Nearest(center));
                 }};
}

// Visits a hit for each fixture, so a collider may come up more than once.
template <class Test, class Visitor>
void VisitHits(const Query<Test>& query, LayerMask mask, Triggers triggers, const Visitor& visit) {
    // Bounds that are not finite or are inside out find nothing: a circle of radius -1 at the
    // origin would run from (1, 1) to (-1, -1).
    if (!query.bounds.IsValid()) return;
    VisitFixtures(GetSystem<PhysicsWorld>().Current(), query.bounds, [&](b2Fixture& fixture) {
        const PlacedCollider& placed = ColliderOf(fixture);
        if (!mask.Contains(placed.layer) || (placed.isTrigger && triggers == Triggers::Ignore)) return;
        if (const std::optional<Spot> spot = query.test(fixture)) {
            visit(RayHit{placed.component, placed.component.Owner(), spot->point, spot->normal, spot->distance});
        }
    });
}

// Of two at the same distance, the older collider comes first.
bool IsNearer(const RayHit& a, const RayHit& b) {
    return a.distance != b.distance ? a.distance < b.distance : a.collider < b.collider;
}

template <class Test>
std::optional<RayHit> NearestHit(const Query<Test>& query, LayerMask mask, Triggers triggers) {
    std::optional<RayHit> nearest;
    VisitHits(query, mask, triggers, [&nearest](const RayHit& hit) {
        if (!nearest || IsNearer(hit, *nearest)) nearest = hit;
    });
    return nearest;
}

template <class Test>
std::vector<RayHit> AllHits(const Query<Test>& query, LayerMask mask, Triggers triggers) {
    std::vector<RayHit> hits;
    VisitHits(query, mask, triggers, [&hits](const RayHit& hit) {
        // A collider made of several fixtures keeps only its nearest hit: with fixtures at
        // distances 4 and 2, its one entry ends up at 2.
        const auto known = std::ranges::find(hits, hit.collider, &RayHit::collider);
        if (known == hits.end()) {
            hits.push_back(hit);
        } else if (IsNearer(hit, *known)) {
            *known = hit;
        }
    });
    // Sorting has to wait until the end, because a later fixture can still bring a listed collider
    // nearer.
    std::ranges::sort(hits, IsNearer);
    return hits;
}

std::vector<Ref<Collider>> CollidersOf(const std::vector<RayHit>& hits) {
    std::vector<Ref<Collider>> colliders(hits.size());
    // Keeps the order of the hits, so the colliders stay nearest first.
    std::ranges::transform(hits, colliders.begin(), &RayHit::collider);
    return colliders;
}

}  // namespace

std::optional<RayHit> Physics::Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask, Triggers triggers) {
    // A ray is a circle cast of radius 0, so both follow the same rules.
    return CircleCast(origin, 0.0f, direction, distance, mask, triggers);
}

std::vector<RayHit> Physics::RaycastAll(Vec2 origin, Vec2 direction, float distance, LayerMask mask,
                                        Triggers triggers) {
    return CircleCastAll(origin, 0.0f, direction, distance, mask, triggers);
}

std::optional<RayHit> Physics::CircleCast(Vec2 origin, float radius, Vec2 direction, float distance, LayerMask mask,
                                          Triggers triggers) {
    return NearestHit(CastQuery(origin, radius, direction, distance), mask, triggers);
}

std::vector<RayHit> Physics::CircleCastAll(Vec2 origin, float radius, Vec2 direction, float distance, LayerMask mask,
                                           Triggers triggers) {
    return AllHits(CastQuery(origin, radius, direction, distance), mask, triggers);
}

Ref<Collider> Physics::OverlapCircle(Vec2 center, float radius, LayerMask mask, Triggers triggers) {
    const std::optional<RayHit> hit = NearestHit(CircleQuery(center, radius), mask, triggers);
    return hit ? hit->collider : nullptr;
}

std::vector<Ref<Collider>> Physics::OverlapCircleAll(Vec2 center, float radius, LayerMask mask, Triggers triggers) {
    return CollidersOf(AllHits(CircleQuery(center, radius), mask, triggers));
}

std::vector<Ref<Collider>> Physics::OverlapBoxAll(Vec2 center, Vec2 size, float degrees, LayerMask mask,
                                                  Triggers triggers) {
    return CollidersOf(AllHits(BoxQuery(center, size, degrees), mask, triggers));
}

LayerMask Physics::LayersTouching(int layer) {
    return GetSystem<PhysicsWorld>().Settings().touches.at(layer);
}

}  // namespace engine
