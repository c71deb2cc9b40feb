/*
 * Flattens collider shapes onto the play plane and breaks them into convex pieces. Each shape is
 * first mapped through the offset and the space, and sizes are checked only afterwards, because
 * scale and tilt can shrink a shape to nothing. Polygons are made anticlockwise, simplified, and
 * cut ear by ear until the rest is convex and small enough for one piece. Pieces are appended to
 * the caller's list, which is not cleared here.
 */
#include "engine/physics/internal/ShapeBuilder.h"

#include <algorithm>

#include "engine/platform/Log.h"

namespace engine {

namespace {

// Also the smallest radius of a circle.
constexpr float kShortestSide = 0.005f;
constexpr float kSmallestArea = 1e-5f;
constexpr float kRounding = 1e-4f;

using Corners = std::vector<Vec2>;

// Positive when the corners run anticlockwise.
float Area(std::span<const Vec2> corners) {
    float doubled = 0.0f;
    for (std::size_t i = 2; i < corners.size(); ++i) {
        // Sums a fan of triangles around the first corner. A unit square gives 1 + 1, halved to 1;
        // fewer than three corners give 0.
        doubled += Cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    }
    return doubled / 2.0f;
}

// A corner between its two neighbours.
std::array<Vec2, 3> TriangleAt(const Corners& corners, std::size_t index) {
    const std::size_t count = corners.size();
    return {corners[(index + count - 1) % count], corners[index], corners[(index + 1) % count]};
}

// Drops corners that repeat the one before or lie on a straight line.
void Simplify(Corners& corners) {
    for (std::size_t i = 0; i < corners.size() && corners.size() >= 3;) {
        const std::array<Vec2, 3> triangle = TriangleAt(corners, i);
        if (Distance(triangle[0], triangle[1]) < kShortestSide || std::abs(Area(triangle)) < kSmallestArea) {
            corners.erase(corners.begin() + static_cast<std::ptrdiff_t>(i));
            // The removal gives other corners new neighbours, even across the end of the list, so
            // all are tested again.
            i = 0;
        } else {
            ++i;
        }
    }
}

bool IsConvex(const Corners& corners) {
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // A clockwise turn is a dent only if the outline itself runs anticlockwise, which
        // AddPolygon sees to first.
        if (Area(TriangleAt(corners, i)) < 0.0f) return false;
    }
    return true;
}

// Whether the triangle lies inside the polygon, so that it can be cut off.
bool IsEar(const std::array<Vec2, 3>& triangle, const Corners& corners) {
    const auto intrudes = [&triangle](Vec2 point) {
        const auto& [a, b, c] = triangle;
        if (point == a || point == b || point == c) return false;
        // Points on an edge, or a hair outside it, count as intruding too.
        return std::min({Cross(b - a, point - a), Cross(c - b, point - b), Cross(a - c, point - c)}) > -kSmallestArea;
    };
    return Area(triangle) > 0.0f && std::ranges::none_of(corners, intrudes);
}

}  // namespace

PlaneSpace PlaneSpace::Of(const Mat4& worldMatrix) {
    // The longer axis decides: a scale of 2 by 3 makes a radius of 1 into 3.
    const float radiusScale = std::max(Length(Vec3(worldMatrix[0])), Length(Vec3(worldMatrix[1])));
    return {Vec2(worldMatrix[3]), Vec2(worldMatrix[0]), Vec2(worldMatrix[1]), radiusScale};
}

PlaneSpace PlaneSpace::SeenFrom(Vec2 position, float radians) const {
    const Vec2 axis(std::cos(radians), std::sin(radians));
    // Turns a vector back by the body's angle. At a quarter turn the axis is (0, 1), and the
    // vector (0, 1) becomes (1, 0).
    const auto unturn = [axis](Vec2 vector) { return Vec2(glm::dot(axis, vector), Cross(axis, vector)); };
    return {unturn(origin - position), unturn(right), unturn(up), radiusScale};
}

bool PlaneSpace::IsCloseTo(const PlaneSpace& other) const {
    const float difference = Distance(origin, other.origin) + Distance(right, other.right) + Distance(up, other.up);
    return difference + std::abs(radiusScale - other.radiusScale) < kRounding;
}

void ShapeBuilder::AddCircle(float radius) {
    const float scaled = radius * _space.radiusScale;
    if (scaled >= kShortestSide) _pieces.push_back({.corners = {Map(Vec2(0.0f))}, .count = 1, .radius = scaled});
}

void ShapeBuilder::AddLine(Vec2 from, Vec2 to, float radius) {
    const Convex line{.corners = {Map(from), Map(to)}, .count = 2, .radius = radius * _space.radiusScale};
    // A line seen end-on is dropped, whatever its radius.
    if (Length(line.Side(0)) >= kShortestSide) _pieces.push_back(line);
}

void ShapeBuilder::AddPolygon(std::span<const Vec2> points) {
    Corners corners;
    for (const Vec2 point : points) corners.push_back(Map(point));
    // Done after mapping, because a mirrored scale reverses the winding.
    if (Area(corners) < 0.0f) std::ranges::reverse(corners);
    Simplify(corners);

    // Cuts off triangles until what is left will do as one piece.
    while (corners.size() > 3 && (corners.size() > Convex::kMostCorners || !IsConvex(corners))) {
        std::size_t ear = 0;
        while (ear < corners.size() && !IsEar(TriangleAt(corners, ear), corners)) ++ear;
        // Without an ear the outline cannot be cut further, and the check below reports it. Pieces
        // cut off earlier stay in the list.
        if (ear == corners.size()) break;

        AddConvex(TriangleAt(corners, ear));
        corners.erase(corners.begin() + static_cast<std::ptrdiff_t>(ear));
        Simplify(corners);
    }

    // An outline that simplifies to nothing is left out without an error.
    if (corners.size() < 3) return;
    if (corners.size() <= Convex::kMostCorners && IsConvex(corners)) {
        AddConvex(corners);
    } else {
        Log::Error("The outline of a polygon collider crosses itself");
    }
}

void ShapeBuilder::AddConvex(std::span<const Vec2> corners) {
    // Worded as a negation so that an area that is not a number is refused as well.
    if (!(Area(corners) >= kSmallestArea)) return;
    Convex& piece = _pieces.emplace_back(Convex{.count = static_cast<int>(corners.size())});
    std::ranges::copy(corners, piece.corners.begin());
}

}  // namespace engine
