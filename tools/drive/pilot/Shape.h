#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Collider;
}

namespace drive {

// A figure in the play plane: a point, a line or an outline, swollen by a radius.
struct Shape {
    static Shape Of(const engine::Collider& collider);

    // From its surface. Inside it, that is 0 or less.
    float DistanceTo(engine::Vec2 point) const;
    // The corners of the box around it.
    engine::Vec2 Low() const;
    engine::Vec2 High() const;

    std::vector<engine::Vec2> points;  // an outline ends with its first point again
    float radius = 0.0f;
    bool isFilled = false;
};

}  // namespace drive
