/*
 * Passage between the engine's shapes and poses and Box2D's. A convex piece becomes a circle, an
 * edge or a polygon fixture, by its number of corners, and a fixture can be turned back into a
 * piece in world space. The two directions must agree on the skin that Box2D adds around edges and
 * polygons.
 */
#include "engine/physics/internal/Placed.h"

#include <box2d/b2_distance.h>

namespace engine {

namespace {

static_assert(Convex::kMostCorners == b2_maxPolygonVertices);

// Filled in by hand, because b2PolygonShape::Set aborts on the slivers that cutting up an outline can leave.
b2PolygonShape ToPolygon(const Convex& piece) {
    b2PolygonShape polygon;
    polygon.m_count = piece.count;
    for (int i = 0; i < piece.count; ++i) {
        polygon.m_vertices[i] = ToBox2D(piece.corners[i]);
        polygon.m_normals[i] = ToBox2D(piece.Normal(i));
        // The centre is the plain mean of the corners, added up from the zero that a new shape
        // starts with.
        polygon.m_centroid += ToBox2D(piece.corners[i] / static_cast<float>(piece.count));
    }
    return polygon;
}

}  // namespace

PlanePose PlanePose::Of(const Object& object) {
    const Vec3 right = object.Right();
    return {object.Position2D(), std::atan2(right.y, right.x)};
}

PlanePose PlacedBody::Pose() const {
    return {ToVec2(body->GetPosition()), body->GetAngle()};
}

b2Fixture* AddFixture(b2Body& body, b2FixtureDef definition, const Convex& piece) {
    // Box2D clones the shape when it makes the fixture, so a local one will do.
    const auto add = [&](const b2Shape& shape) {
        definition.shape = &shape;
        return body.CreateFixture(&definition);
    };

    if (piece.count == 1) {
        b2CircleShape circle;
        circle.m_p = ToBox2D(piece.corners[0]);
        circle.m_radius = piece.radius;
        return add(circle);
    }
    if (piece.count == 2) {
        b2EdgeShape edge;
        edge.SetTwoSided(ToBox2D(piece.corners[0]), ToBox2D(piece.corners[1]));
        // Added to the skin that the edge already has, which WorldShape takes off again.
        edge.m_radius += std::max(piece.radius, 0.0f);
        return add(edge);
    }
    return add(ToPolygon(piece));
}

Convex WorldShape(const b2Fixture& fixture) {
    b2DistanceProxy proxy;
    proxy.Set(fixture.GetShape(), 0);

    // Box2D wraps lines and polygons in a thin skin, which is no part of the shape.
    Convex shape{.count = proxy.m_count, .radius = proxy.m_radius - (proxy.m_count > 1 ? b2_polygonRadius : 0.0f)};
    for (int i = 0; i < shape.count; ++i) {
        shape.corners[i] = ToVec2(fixture.GetBody()->GetWorldPoint(proxy.m_vertices[i]));
    }
    return shape;
}

bool Overlaps(const b2Fixture& fixture, const b2Shape& shape, const b2Transform& pose) {
    return b2TestOverlap(fixture.GetShape(), 0, &shape, 0, fixture.GetBody()->GetTransform(), pose);
}

}  // namespace engine
