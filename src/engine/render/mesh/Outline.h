// The plane geometry behind extruded shapes.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine::outline {

// The points without those that repeat the one before. A closed line comes back anticlockwise, and without a last
// point that repeats its first. Throws std::invalid_argument when too few are left.
std::vector<Vec2> Cleaned(std::span<const Vec2> points, bool isClosed);

// The unit vector to the right of a step, which is outwards on an anticlockwise outline.
Vec2 RightOf(Vec2 from, Vec2 to);

// For each point, the step that moves the line one unit to its right. Very sharp corners are cut short.
std::vector<Vec2> Mitres(std::span<const Vec2> points, bool isClosed);

// The line moved to its right.
std::vector<Vec2> Shifted(std::span<const Vec2> points, bool isClosed, float distance);

// Cuts an anticlockwise polygon into anticlockwise triangles.
std::vector<std::uint32_t> Triangulate(std::span<const Vec2> polygon);

}  // namespace engine::outline
