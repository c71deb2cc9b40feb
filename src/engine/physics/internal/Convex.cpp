#include "engine/physics/internal/Convex.h"

#include <limits>

namespace engine {

namespace {

// How deep a cast may start and still count as lying on the surface. A ray is off by rounding only, while a body
// that rests against a wall sinks in a little.
constexpr float kRaySlack = 5e-5f;
constexpr float kCircleSlack = 0.02f;

// How far a ray goes until it enters a circle.
std::optional<float> EnterCircle(Vec2 fromCenter, Vec2 direction, float radius) {
    const float closest = -glm::dot(fromCenter, direction);
    const float miss = Cross(fromCenter, direction);
    if (closest < 0.0f || std::abs(miss) >= radius) return std::nullopt;
    return std::max(0.0f, closest - std::sqrt(radius * radius - miss * miss));
}

}  // namespace

Vec2 Convex::Normal(int side) const {
    const Vec2 along = Normalized(Side(side));
    return {along.y, -along.x};
}

Convex::Spot Convex::Nearest(Vec2 point) const {
    Vec2 closest = corners[0];
    Vec2 outward = kUp;
    float height = -std::numeric_limits<float>::max();  // above the side that the point is highest above
    for (int i = 0; i < SideCount(); ++i) {
        const Vec2 side = Side(i);
        const Vec2 onSide = corners[i] + side * Clamp01(glm::dot(point - corners[i], side) / SqrLength(side));
        if (SqrLength(point - onSide) < SqrLength(point - closest)) closest = onSide;

        const Vec2 normal = Normal(i);
        if (const float above = glm::dot(point - corners[i], normal); above > height) {
            height = above;
            outward = normal;
        }
    }

    const bool isInPolygon = count > 2 && height <= 0.0f;
    const float distance = isInPolygon ? height : Distance(point, closest);
    if (distance > kRaySlack) outward = (point - closest) / distance;
    return {closest + outward * radius, outward, distance - radius};
}

std::optional<Convex::Spot> Convex::Cast(Vec2 origin, float castRadius, Vec2 direction, float reach) const {
    const Spot start = Nearest(origin);
    const float gap = start.distance - castRadius;
    if (gap < -(castRadius > 0.0f ? kCircleSlack : kRaySlack)) {
        return Spot{start.distance > 0.0f ? start.point : origin, -direction, 0.0f};
    }
    if (gap <= 0.0f) {
        if (glm::dot(direction, start.normal) > 0.0f) return std::nullopt;
        return Spot{start.point, start.normal, 0.0f};
    }

    // The circle's centre is a ray against this shape grown by the circle's radius.
    const float grown = radius + castRadius;
    std::optional<Spot> first;
    const auto offer = [&](float distance, Vec2 normal) {
        if (distance > (first ? first->distance : reach)) return;
        first = Spot{origin + direction * distance - normal * castRadius, normal, distance};
    };

    for (int i = 0; i < SideCount(); ++i) {
        const Vec2 normal = Normal(i);
        const float approach = -glm::dot(direction, normal);
        const float height = glm::dot(origin - corners[i], normal) - grown;
        if (approach <= 0.0f || height < (grown > 0.0f ? -kRaySlack : 0.0f)) continue;

        const float distance = std::max(0.0f, height / approach);
        const float length = Length(Side(i));
        const float along = glm::dot(origin + direction * distance - corners[i], Side(i)) / length;
        if (along >= -kRaySlack && along <= length + kRaySlack) offer(distance, normal);
    }
    for (int i = 0; i < count; ++i) {
        const Vec2 fromCorner = origin - corners[i];
        if (const std::optional<float> distance = EnterCircle(fromCorner, direction, grown)) {
            offer(*distance, Normalized(fromCorner + direction * *distance));
        }
    }
    return first;
}

}  // namespace engine
