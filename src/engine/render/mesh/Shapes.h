// The shapes that every model is built from. Each is centred on the origin and stands on the play plane: its axis
// is z and its top faces the camera, at -z. They throw std::invalid_argument for measures that make no shape.
#pragma once

#include <span>

#include "engine/render/mesh/Mesh.h"

namespace engine::shapes {

inline constexpr int kRoundSides = 24;

// Flat shapes. A quad's and a disc's uv span their bounding square; a ring's u runs along it and its v outwards.
MeshData Quad(Vec2 size);
MeshData Disc(float radius, int sides = 2 * kRoundSides);
// An arc of less than 360 degrees is centred on +y.
MeshData Ring(float innerRadius, float outerRadius, float degrees = 360.0f, int sides = 2 * kRoundSides);
// The outline may be concave, and may run either way round.
MeshData Polygon(std::span<const Vec2> points);

// Turns a profile of (radius, height) points, listed from the bottom up, about the axis. With few sides the faces
// are flat.
MeshData Lathe(std::span<const Vec2> points, int sides = kRoundSides, float degrees = 360.0f);
MeshData Sphere(float radius, int sides = kRoundSides);
MeshData Cylinder(float radius, float height, float bevel = 0.0f, int sides = kRoundSides);
MeshData Cone(float radius, float height, float topRadius = 0.0f, int sides = kRoundSides);
// The height includes the caps.
MeshData Capsule(float radius, float height, int sides = kRoundSides);
MeshData Torus(float radius, float tubeRadius, float degrees = 360.0f, int sides = 2 * kRoundSides);

// A filled outline with a height, and a bevel around its top.
MeshData Extrusion(std::span<const Vec2> points, float height, float bevel = 0.0f);
MeshData Box(Vec3 size, float bevel = 0.0f);
// A regular polygon with a corner at +y.
MeshData Prism(int sides, float radius, float height, float bevel = 0.0f);

struct WallOptions {
    float thickness = 0.5f;
    float height = 1.0f;
    float bevel = 0.0f;
    bool isClosed = false;
    // From -1 to 1; 0 centres the wall on the line. At 1 it lies wholly outside a closed line, or to the right of
    // an open one.
    float side = 0.0f;
};

// A wall along a line.
MeshData Wall(std::span<const Vec2> line, const WallOptions& options);

}  // namespace engine::shapes
