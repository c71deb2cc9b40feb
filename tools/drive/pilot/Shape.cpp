/*
 * Turns colliders into world-space figures and measures distances to them. Each kind of collider
 * becomes a list of points with a radius, first in its own space and then moved and scaled with
 * its object. Every figure built here has at least one point, which the measuring methods rely on.
 */
#include "drive/pilot/Shape.h"

#include "engine/physics/Collider.h"

using namespace engine;

namespace drive {
namespace {

Shape LocalShape(const Collider& collider) {
    if (const auto* circle = dynamic_cast<const CircleCollider*>(&collider)) return {{Vec2(0.0f)}, circle->Radius()};
    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
        const Vec2 half = box->Size() / 2.0f;
        // The first corner comes again at the end, because sides are read as pairs of neighbouring
        // points.
        return {{-half, {half.x, -half.y}, half, {-half.x, half.y}, -half}, 0.0f, true};
    }
    if (const auto* edge = dynamic_cast<const EdgeCollider*>(&collider)) {
        Shape line{edge->Points(), edge->Radius()};
        if (edge->IsClosed() && !line.points.empty()) line.points.push_back(line.points.front());
        return line;
    }
    // Any other kind of collider makes this reference cast throw.
    Shape outline{dynamic_cast<const PolygonCollider&>(collider).Points(), 0.0f, true};
    if (!outline.points.empty()) outline.points.push_back(outline.points.front());
    return outline;
}

}  // namespace

Shape Shape::Of(const Collider& collider) {
    const Object& object = collider.Owner();
    Shape shape = LocalShape(collider);
    if (shape.points.empty()) shape.points.emplace_back(0.0f);
    for (Vec2& point : shape.points) point = ToVec2(object.ToWorld(ToVec3(point + collider.Offset())));
    const Vec3 scale = glm::abs(object.WorldScale());
    // A circle stays a circle under uneven scaling: radius 0.5 at scale 2 by 3 becomes 1.5.
    shape.radius *= std::max(scale.x, scale.y);
    return shape;
}

float Shape::DistanceTo(Vec2 point) const {
    float nearest = SqrLength(point - points.front());
    bool isInside = false;
    for (std::size_t index = 1; index < points.size(); ++index) {
        const Vec2 side = points[index] - points[index - 1];
        const Vec2 offset = point - points[index - 1];
        // A side of no length would divide by zero, so its start point stands for it.
        const float share = side == Vec2(0.0f) ? 0.0f : Clamp01(glm::dot(offset, side) / SqrLength(side));
        nearest = std::min(nearest, SqrLength(offset - side * share));
        // Counts the sides that a ray to the right would cross; an odd number means inside.
        const bool isLevelWithSide = (offset.y < 0.0f) != (point.y < points[index].y);
        if (isLevelWithSide && (Cross(side, offset) > 0.0f) == (side.y > 0.0f)) isInside = !isInside;
    }
    // A point 0.25 within a filled box gives -0.25.
    return (isFilled && isInside ? -std::sqrt(nearest) : std::sqrt(nearest)) - radius;
}

Vec2 Shape::Low() const {
    Vec2 low = points.front();
    for (const Vec2 point : points) low = glm::min(low, point);
    return low - radius;
}

Vec2 Shape::High() const {
    Vec2 high = points.front();
    for (const Vec2 point : points) high = glm::max(high, point);
    return high + radius;
}

}  // namespace drive
