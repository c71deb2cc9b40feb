#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace engine {

// Collects the lines with which components show their paths and ranges in development mode.
class Gizmos {
public:
    struct Segment {
        Vec3 from;
        Vec3 to;
        Color color;
    };

    // The lines of every active component.
    static Gizmos Collect();

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    void Line(Vec3 from, Vec3 to) { _segments.push_back({from, to, _color}); }
    // These two lie in the play plane. A fraction of a side is a short last one.
    void Circle(Vec3 center, float radius, float sides = 24.0f);
    void Box(Vec3 center, Vec2 size);

    const std::vector<Segment>& Segments() const { return _segments; }

private:
    Color _color;
    std::vector<Segment> _segments;
};

}  // namespace engine
