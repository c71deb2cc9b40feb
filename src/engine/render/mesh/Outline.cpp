/*
 * Tidies outlines, shifts them sideways and cuts them into triangles. Cleaned comes first: the
 * others count on neighbouring points being apart, since a step without length has no direction,
 * and Triangulate needs the anticlockwise order that it gives to closed lines. Shifted moves each
 * point along what Mitres returns for it.
 */
#include "engine/render/mesh/Outline.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace engine::outline {

namespace {

constexpr float kSamePoint = 1e-4f;
constexpr float kLongestMitre = 3.0f;

bool IsSamePoint(Vec2 a, Vec2 b) {
    return Distance(a, b) < kSamePoint;
}

// Positive for an anticlockwise polygon: a unit square gives 2.
float DoubledArea(std::span<const Vec2> polygon) {
    float area = 0.0f;
    for (std::size_t i = 0; i < polygon.size(); ++i) area += Cross(polygon[i], polygon[(i + 1) % polygon.size()]);
    return area;
}

// Whether the corner a-b-c can be cut off: it turns left, and holds none of the remaining points.
bool IsEar(Vec2 a, Vec2 b, Vec2 c, std::span<const Vec2> polygon, std::span<const std::uint32_t> remaining) {
    return Cross(b - a, c - b) > 0.0f && std::ranges::none_of(remaining, [&](std::uint32_t index) {
               const Vec2 point = polygon[index];
               // Compared by place, so another point at the same spot as a corner does not block
               // the cut either.
               if (point == a || point == b || point == c) return false;
               // The smallest of the three is 0 or more only for a point inside the triangle or on
               // its edge.
               return std::min({Cross(b - a, point - a), Cross(c - b, point - b), Cross(a - c, point - c)}) >= 0.0f;
           });
}

}  // namespace

std::vector<Vec2> Cleaned(std::span<const Vec2> points, bool isClosed) {
    std::vector<Vec2> cleaned;
    std::ranges::unique_copy(points, std::back_inserter(cleaned), IsSamePoint);
    if (isClosed && cleaned.size() > 1 && IsSamePoint(cleaned.front(), cleaned.back())) cleaned.pop_back();
    if (cleaned.size() < (isClosed ? 3 : 2)) {
        throw std::invalid_argument(isClosed ? "an outline needs three points" : "a line needs two points");
    }
    if (isClosed && DoubledArea(cleaned) < 0.0f) std::ranges::reverse(cleaned);
    return cleaned;
}

Vec2 RightOf(Vec2 from, Vec2 to) {
    return Normalized(Vec2(to.y - from.y, from.x - to.x));
}

std::vector<Vec2> Mitres(std::span<const Vec2> points, bool isClosed) {
    const std::size_t count = points.size();
    std::vector<Vec2> mitres;
    for (std::size_t i = 0; i < count; ++i) {
        // Adding count first keeps the unsigned index from going below 0. At the ends of an open
        // line the wrapped neighbour is replaced below.
        Vec2 before = RightOf(points[(i + count - 1) % count], points[i]);
        Vec2 after = RightOf(points[i], points[(i + 1) % count]);
        if (!isClosed && i == 0) before = after;
        if (!isClosed && i == count - 1) after = before;
        const Vec2 halfway = Normalized(before + after);
        // At a right angle the dot product is 0.707, so the step is 1.414 long and both edges move
        // by 1. The bound of 1/3 limits a step to 3 units.
        mitres.push_back(halfway / std::max(glm::dot(halfway, after), 1.0f / kLongestMitre));
    }
    return mitres;
}

std::vector<Vec2> Shifted(std::span<const Vec2> points, bool isClosed, float distance) {
    std::vector<Vec2> shifted = Mitres(points, isClosed);
    for (std::size_t i = 0; i < points.size(); ++i) shifted[i] = points[i] + shifted[i] * distance;
    return shifted;
}

// Cuts off one ear after another: a square gives 3 0 1, then 3 1 2. After a cut, corner stays and
// the next point moves into its place. A whole round without a cut ends the loop.
std::vector<std::uint32_t> Triangulate(std::span<const Vec2> polygon) {
    std::vector<std::uint32_t> remaining(polygon.size());
    std::iota(remaining.begin(), remaining.end(), 0u);

    std::vector<std::uint32_t> triangles;
    std::size_t corner = 0;
    // An outline that crosses itself runs out of ears, and keeps what it has by then.
    for (std::size_t misses = 0; remaining.size() >= 3 && misses < remaining.size();) {
        const std::size_t count = remaining.size();
        corner %= count;
        const std::uint32_t a = remaining[(corner + count - 1) % count];
        const std::uint32_t b = remaining[corner];
        const std::uint32_t c = remaining[(corner + 1) % count];
        if (IsEar(polygon[a], polygon[b], polygon[c], polygon, remaining)) {
            triangles.insert(triangles.end(), {a, b, c});
            remaining.erase(remaining.begin() + corner);
            misses = 0;
        } else {
            ++corner;
            ++misses;
        }
    }
    return triangles;
}

}  // namespace engine::outline
