/*
 * Draws lines, circles, sectors, arrows and boxes in a given colour. Each shape comes down to line
 * and circle calls on the Gizmos object, and a Pen sets the colour around them and puts the old
 * one back. Boxes, and arrows that take a rotation, first send their points through Transformed,
 * which scales and turns them about a centre.
 */
#include "devtools/GizmosUtility.h"

#include <algorithm>
#include <array>

using namespace engine;

namespace GizmosUtility {
namespace {

constexpr float kFullTurn = 360.0f;
// The lower bound for smoothness. It also keeps the step of a sector finite and at most 120
// degrees.
constexpr float kFewestSides = 3.0f;
constexpr float kDotRadius = 0.03f;
constexpr float kDotSides = 6.0f;

// Draws in another colour for as long as it lives.
class Pen {
public:
    // The old colour is saved in the initialiser list, before the body replaces it.
    Pen(Gizmos& gizmos, Color color) : _gizmos(gizmos), _before(gizmos.GetColor()) { gizmos.SetColor(color); }
    Pen(const Pen&) = delete;
    Pen& operator=(const Pen&) = delete;
    ~Pen() { _gizmos.SetColor(_before); }

private:
    Gizmos& _gizmos;
    Color _before;
};

// Keeps the sign and an exact full turn: 400 becomes 40, -400 becomes -40, and 360 stays 360
// rather than 0, so a sector can still be a whole circle.
float WithinOneTurn(float degrees) {
    return std::abs(degrees) > kFullTurn ? std::fmod(degrees, kFullTurn) : degrees;
}

// Scales before turning, so the scale works along the unturned axes. The offset passes through
// Vec2, so its depth is dropped.
Vec3 Transformed(Vec3 point, Quat rotate, Vec2 scale, Vec3 center) {
    return center + rotate * ToVec3(ToVec2(point - center) * scale);
}

}  // namespace

void DrawLine(Gizmos& gizmos, Vec3 start, Vec3 end, Color color) {
    const Pen pen(gizmos, color);
    gizmos.Line(start, end);
}

void DrawLine(Gizmos& gizmos, Vec2 start, Vec2 end, Color color) {
    DrawLine(gizmos, ToVec3(start), ToVec3(end), color);
}

void DrawCircle2D(Gizmos& gizmos, Vec3 position, float radius, Color color, float smoothness) {
    const Pen pen(gizmos, color);
    gizmos.Circle(position, std::max(radius, 0.0f), std::max(smoothness, kFewestSides));
}

void DrawSector2D(Gizmos& gizmos, Vec3 position, float radius, Color color, float smoothness, float angle,
                  float rotate) {
    const Pen pen(gizmos, color);
    const float step = kFullTurn / std::max(smoothness, kFewestSides);
    // The sector is centred on rotate: an angle of 90 with rotate 0 runs from -45 to 45.
    const float from = WithinOneTurn(rotate) - WithinOneTurn(angle) / 2.0f;
    const float to = from + WithinOneTurn(angle);

    // Starts at the middle, so the first call draws the straight edge out to the arc.
    Vec3 previous = position;
    const auto lineToArc = [&](float degrees) {
        const Vec3 point = ToVec3(ToVec2(position) + Rotated({std::max(radius, 0.0f), 0.0f}, degrees));
        gizmos.Line(previous, point);
        previous = point;
    };
    for (float degrees = from; degrees < to; degrees += step) lineToArc(degrees);
    // The loop stops before the end angle. Drawing it separately puts the edge exactly there, even
    // when step does not divide the angle evenly.
    lineToArc(to);
    gizmos.Line(previous, position);
}

void DrawArrow(Gizmos& gizmos, Vec3 start, Vec3 end, Color color) {
    DrawLine(gizmos, start, end, color);
    // The dot marks the start; the end stays bare.
    DrawCircle2D(gizmos, start, kDotRadius, color, kDotSides);
}

// Only the end points are transformed, so the dot keeps its size whatever the scale.
void DrawArrow(Gizmos& gizmos, Vec3 start, Vec3 end, Quat rotate, Vec2 scale, Vec3 center, Color color) {
    DrawArrow(gizmos, Transformed(start, rotate, scale, center), Transformed(end, rotate, scale, center), color);
}

void DrawCube2D(Gizmos& gizmos, Vec3 position, Quat rotate, Vec2 scale, Vec2 size, Vec3 center, Color color) {
    constexpr std::array<Vec2, 4> kCorners{{{-1, 1}, {1, 1}, {1, -1}, {-1, -1}}};
    const auto corner = [&](std::size_t index) {
        // With size (2, 4) the first corner lies at (-1, 2) from position. Index 4 wraps round to
        // 0, which closes the box.
        return Transformed(position + ToVec3(kCorners[index % kCorners.size()] * size / 2.0f), rotate, scale, center);
    };
    for (std::size_t side = 0; side < kCorners.size(); ++side) DrawLine(gizmos, corner(side), corner(side + 1), color);
}

void DrawCubeArrow2D(Gizmos& gizmos, Vec3 position, Quat rotate, Vec2 scale, Vec2 size, Vec3 center, int direction,
                     Color color) {
    constexpr std::array<Vec2, 4> kDirections{{{0, 1}, {0, -1}, {1, 0}, {-1, 0}}};
    DrawCube2D(gizmos, position, rotate, scale, size, center, color);
    // Directions count from 1: up, down, right, left. Any other value, such as 0, leaves just the
    // box.
    if (direction < 1 || direction > std::ssize(kDirections)) return;
    // Direction 3 with size (2, 4) gives (1, 0), so the arrow crosses the whole width, from 1 left
    // of position to 1 right of it, before the transform.
    const Vec3 half = ToVec3(kDirections[direction - 1] * size / 2.0f);
    DrawArrow(gizmos, position - half, position + half, rotate, scale, center, color);
}

}  // namespace GizmosUtility
