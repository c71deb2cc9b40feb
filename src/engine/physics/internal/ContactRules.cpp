#include "engine/physics/internal/ContactRules.h"

#include <algorithm>

namespace engine {

namespace {

// A wedge of n degrees takes 180 / n bounces to leave.
constexpr int kMostBounces = 64;
// How far a corner may stand out of a wall and still count as flush with it.
constexpr float kFlush = 0.002f;
// The cosine by which a contact must face a one-way collider's solid side, so that its ends do not count.
constexpr float kLeastFacing = 0.01f;

bool IsDynamic(const b2Fixture& fixture) {
    return fixture.GetBody()->GetType() == b2_dynamicBody;
}

bool IsBallAtWall(const b2Fixture& ball, const b2Fixture& wall) {
    return ball.GetType() == b2Shape::e_circle && IsDynamic(ball) && !IsDynamic(wall);
}

ColliderPair PairOf(b2Fixture& a, b2Fixture& b) {
    return {ColliderOf(a).component, ColliderOf(b).component};
}

Vec2 VelocityAt(const b2Fixture& fixture, Vec2 point) {
    return ToVec2(fixture.GetBody()->GetLinearVelocityFromWorldPoint(ToBox2D(point)));
}

bool IsOpenSide(b2Fixture& fixture, Vec2 outward) {
    const PlacedCollider& collider = ColliderOf(fixture);
    return collider.isOneWay && glm::dot(outward, ToVec2(collider.component.Owner().Up())) < kLeastFacing;
}

}  // namespace

void ContactRules::BeginStep() {
    _passingBefore.swap(_passing);
    _passing.clear();
}

bool ContactRules::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    const PlacedCollider& first = ColliderOf(*a);
    const PlacedCollider& second = ColliderOf(*b);
    return !first.isTrigger && !second.isTrigger && MayMeet(_settings, first, second);
}

void ContactRules::PreSolve(b2Contact* contact, const b2Manifold*) {
    b2Fixture& a = *contact->GetFixtureA();
    b2Fixture& b = *contact->GetFixtureB();
    const std::optional<Touch> touch = Measure(*contact, IsBallAtWall(a, b) ? a : b);
    if (!touch) return;

    if (PassesThrough(*touch)) {
        _passing.push_back(PairOf(a, b));
        contact->SetEnabled(false);
    } else if (IsBallAtWall(*touch->second, *touch->first)) {
        MeetWalls(*touch);
    } else {
        Report(*touch);
    }
}

void ContactRules::PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) {
    float total = 0.0f;
    for (int i = 0; i < impulse->count; ++i) total += impulse->normalImpulses[i];
    if (total <= 0.0f) return;
    _tracker.ReportCollision(ColliderOf(*contact->GetFixtureA()), ColliderOf(*contact->GetFixtureB()),
                             {.impulse = total});
}

// Works from where the bodies are now, since Box2D updates a body's contacts one by one.
std::optional<ContactRules::Touch> ContactRules::Measure(b2Contact& contact, b2Fixture& second) {
    b2Fixture& a = *contact.GetFixtureA();
    b2Fixture& b = *contact.GetFixtureB();
    const b2Transform& poseA = a.GetBody()->GetTransform();
    const b2Transform& poseB = b.GetBody()->GetTransform();

    b2Manifold manifold;
    contact.Evaluate(&manifold, poseA, poseB);
    if (manifold.pointCount == 0) return std::nullopt;
    b2WorldManifold world;
    world.Initialize(&manifold, poseA, a.GetShape()->m_radius, poseB, b.GetShape()->m_radius);

    b2Fixture& first = &second == &b ? a : b;
    const Vec2 normal = ToVec2(&second == &b ? world.normal : -world.normal);
    // Box2D's point lies half-way between the two surfaces; ours is on the first.
    const Vec2 point = ToVec2(world.points[0]) - normal * (world.separations[0] / 2.0f);
    const Vec2 relativeVelocity = VelocityAt(first, point) - VelocityAt(second, point);
    return Touch{&contact, &first, &second, world.separations[0], {point, normal, relativeVelocity}};
}

bool ContactRules::PassesThrough(const Touch& touch) const {
    if (!ColliderOf(*touch.first).isOneWay && !ColliderOf(*touch.second).isOneWay) return false;
    if (IsOpenSide(*touch.first, touch.impact.normal) || IsOpenSide(*touch.second, -touch.impact.normal)) return true;

    // A body that has gone in goes on until it is clear.
    const ColliderPair pair = PairOf(*touch.first, *touch.second);
    return std::ranges::count(_passing, pair) + std::ranges::count(_passingBefore, pair) > 0;
}

void ContactRules::MeetWalls(const Touch& touch) {
    FindWalls(touch);
    // A hidden corner may give way only to walls that are still there. Two that meet at the point of impact can
    // each be hidden by the other in turn, and Box2D leaves a disabled contact out for the rest of the step.
    const auto standsIn = [&touch](const Touch& wall) {
        return wall.contact != touch.contact && wall.contact->IsEnabled();
    };
    if (std::ranges::all_of(_walls, standsIn)) {
        touch.contact->SetEnabled(false);
        return;
    }
    Rebound(*touch.second->GetBody());
    for (const Touch& wall : _walls) Report(wall);
}

// Lists the walls that the circle touches, without the corners that lie flush with a wall it is deeper in.
void ContactRules::FindWalls(const Touch& touch) {
    b2Fixture& ball = *touch.second;
    _walls.clear();
    for (const b2ContactEdge* edge = ball.GetBody()->GetContactList(); edge; edge = edge->next) {
        b2Contact& contact = *edge->contact;
        if (edge->other->GetType() == b2_dynamicBody) continue;
        if (contact.GetFixtureA() != &ball && contact.GetFixtureB() != &ball) continue;

        const std::optional<Touch> wall = &contact == touch.contact ? touch : Measure(contact, ball);
        if (!wall || PassesThrough(*wall)) continue;
        _walls.insert(std::ranges::upper_bound(_walls, wall->separation, {}, &Touch::separation), *wall);
    }

    for (auto wall = _walls.begin(); wall != _walls.end();) {
        const auto hides = [&wall](const Touch& deeper) {
            return glm::dot(wall->impact.point - deeper.impact.point, deeper.impact.normal) < kFlush;
        };
        wall = std::any_of(_walls.begin(), wall, hides) ? _walls.erase(wall) : wall + 1;
    }
}

// Mirrors the ball's velocity until it leaves every fully elastic wall, which leaves Box2D nothing to do.
void ContactRules::Rebound(b2Body& ball) {
    const auto approach = [&ball](const Touch& wall) {
        const Vec2 relative = VelocityAt(*wall.first, wall.impact.point) - ToVec2(ball.GetLinearVelocity());
        return wall.contact->GetRestitution() >= 1.0f ? glm::dot(relative, wall.impact.normal) : 0.0f;
    };

    for (int bounce = 0; bounce < kMostBounces; ++bounce) {
        const auto wall = std::ranges::find_if(_walls, [&](const Touch& each) { return approach(each) > 0.0f; });
        if (wall == _walls.end()) return;

        const Vec2 normal = wall->impact.normal;
        const float change = 2.0f * approach(*wall) / SqrLength(normal);
        ball.SetLinearVelocity(ball.GetLinearVelocity() + ToBox2D(normal * change));
        wall->impact.impulse += change * ball.GetMass();
    }
}

void ContactRules::Report(const Touch& touch) {
    _tracker.ReportCollision(ColliderOf(*touch.first), ColliderOf(*touch.second), touch.impact);
}

}  // namespace engine
