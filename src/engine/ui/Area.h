#pragma once

#include "engine/core/Math.h"

namespace engine {

class Node;

// An upright rectangle, from its bottom left corner to its top right.
struct Area {
    Vec2 min{};
    Vec2 max{};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    // The point at a share of the width and of the height.
    Vec2 At(Vec2 share) const { return min + Size() * share; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }

    Area Grown(float by) const { return {min - by, max + by}; }
    Area Overlap(const Area& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    // The upright rectangle around this one after a transform.
    Area Transformed(const Mat4& matrix) const;
    // The largest centred rectangle inside this one that has the proportions of `shape`.
    Area Fitted(Vec2 shape) const;
};

// Room kept free along the edges of an area. Content writes one number, [sides, top and bottom], or
// [left, top, right, bottom].
struct Margins {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;

    void Read(const Node& node);

    Vec2 Total() const { return {left + right, top + bottom}; }
    Area Inside(const Area& area) const { return {area.min + Vec2(left, bottom), area.max - Vec2(right, top)}; }
};

// A spot in a rectangle. Content writes Center, Left, Right, Top, Bottom, TopLeft, TopRight, BottomLeft or
// BottomRight, or [x, y] as shares from the bottom left.
struct Spot {
    Vec2 share{0.5f};

    void Read(const Node& node);
};

}  // namespace engine
