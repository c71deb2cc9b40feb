#pragma once

#include <array>
#include <optional>

#include "engine/core/Math.h"

namespace engine {

// The piece that every collider is made of: all that lies within `radius` of a point, a line or a convex polygon.
struct Convex {
    static constexpr int kMostCorners = 8;

    // A place on the surface, and how far it is from where the question was asked.
    struct Spot {
        Vec2 point{};
        Vec2 normal{};
        float distance = 0.0f;
    };

    // A line has two sides, and a point none.
    int SideCount() const { return count > 1 ? count : 0; }
    Vec2 Side(int index) const { return corners[(index + 1) % count] - corners[index]; }
    Vec2 Normal(int side) const;

    // The distance is negative inside.
    Spot Nearest(Vec2 point) const;
    // Where a circle that travels along the unit vector `direction` first touches. A radius of 0 makes it a ray.
    std::optional<Spot> Cast(Vec2 origin, float castRadius, Vec2 direction, float reach) const;

    std::array<Vec2, kMostCorners> corners{};  // anticlockwise
    int count = 0;
    float radius = 0.0f;
};

}  // namespace engine
