#pragma once

#include <span>
#include <vector>

#include "engine/physics/internal/Convex.h"

namespace engine {

// An object's space, flattened onto the play plane.
struct PlaneSpace {
    // The object's space in the world.
    static PlaneSpace Of(const Mat4& worldMatrix);

    // The same space as seen from a body with this pose.
    PlaneSpace SeenFrom(Vec2 position, float radians) const;
    Vec2 Map(Vec2 point) const { return origin + right * point.x + up * point.y; }
    // Whether the two differ by rounding at most.
    bool IsCloseTo(const PlaneSpace& other) const;

    Vec2 origin{};
    Vec2 right{};
    Vec2 up{};
    float radiusScale = 0.0f;  // circles stay round, whatever the scale and the tilt
};

// Turns a collider's shape into convex pieces in another space. Pieces too small to simulate are left out.
class ShapeBuilder {
public:
    ShapeBuilder(const PlaneSpace& space, Vec2 offset, std::vector<Convex>& pieces)
        : _space(space), _offset(offset), _pieces(pieces) {}

    void AddCircle(float radius);
    void AddLine(Vec2 from, Vec2 to, float radius);
    // Concave or convex, wound either way.
    void AddPolygon(std::span<const Vec2> points);

private:
    Vec2 Map(Vec2 point) const { return _space.Map(point + _offset); }
    void AddConvex(std::span<const Vec2> corners);

    PlaneSpace _space;
    Vec2 _offset;
    std::vector<Convex>& _pieces;
};

}  // namespace engine
