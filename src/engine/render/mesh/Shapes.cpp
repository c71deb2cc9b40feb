/*
 * Builds shapes by two means: Sweep draws a profile of distances and heights between ribs along a
 * path, and Cap fills a flat outline. SweepAroundAxis sets the ribs round the z axis for round
 * shapes, SweepAroundOutline at the corners of an outline for extruded ones. Profiles and outlines
 * run so that the right of each step is outside; normals and the order of triangles rest on that.
 * Heights become negative z, which is where the top lies.
 */
#include "engine/render/mesh/Shapes.h"

#include <algorithm>
#include <stdexcept>

#include "engine/render/mesh/Outline.h"

namespace engine::shapes {

namespace {

// Faces that meet at less than about 37 degrees are shaded as one curve.
constexpr float kSmoothCosine = 0.8f;
// A bevel is wider than it is deep, so that a tilted camera sees the far ones too.
constexpr float kBevelSlope = 0.5f;
constexpr int kMostSides = 512;
constexpr int kTubeSides = 12;
constexpr float kFullTurn = 360.0f;

// A point of a cross-section: how far out it is, and how high.
struct ProfilePoint {
    Vec2 at{};
    // Marks the segment from this point to the next.
    bool startsBevel = false;
};

using Profile = std::vector<ProfilePoint>;

// A place on a path where the cross-section stands.
struct Rib {
    Vec2 origin{};
    Vec2 outwards{};  // what one unit of the profile moves
    // Separate from outwards, which is longer than a unit at a mitred corner and points along an
    // edge where faces are flat.
    Vec2 normal{};
    float u = 0.0f;
};

void RequirePositive(std::initializer_list<float> measures) {
    if (!(std::min(measures) > 0.0f)) throw std::invalid_argument("a shape's measures must be above 0");
}

Vec2 Smoothed(Vec2 normal, Vec2 neighbour) {
    return glm::dot(normal, neighbour) > kSmoothCosine ? Normalized(normal + neighbour) : normal;
}

// Unit vectors, anticlockwise, with both ends. A full circle starts at +y; an arc is centred on it.
std::vector<Vec2> Spokes(int sides, float degrees) {
    if (sides < 3 || sides > kMostSides) throw std::invalid_argument("a round shape needs from 3 to 512 sides");
    RequirePositive({degrees});
    const float sweep = std::min(degrees, kFullTurn);
    const float start = sweep < kFullTurn ? -sweep / 2.0f : 0.0f;
    // Sides are counted for a full circle: 24 over an arc of 90 degrees make 6 steps and 7 spokes.
    // Fractions are rounded up.
    const int steps = CeilToInt(sides * sweep / kFullTurn);
    std::vector<Vec2> spokes;
    for (int i = 0; i <= steps; ++i) spokes.push_back(Rotated({0, 1}, start + sweep * i / steps));
    return spokes;
}

std::vector<Vec2> RegularPolygon(int sides, float radius) {
    RequirePositive({radius});
    std::vector<Vec2> corners = Spokes(sides, kFullTurn);
    corners.pop_back();
    for (Vec2& corner : corners) corner *= radius;
    return corners;
}

std::vector<Vec2> Rectangle(Vec2 size) {
    RequirePositive({size.x, size.y});
    const Vec2 half = size / 2.0f;
    return {-half, {half.x, -half.y}, half, {-half.x, half.y}};
}

void AppendArc(std::vector<Vec2>& profile, Vec2 center, float radius, float fromDegrees, float toDegrees, int steps) {
    for (int i = 0; i <= steps; ++i) {
        profile.push_back(center + Rotated({radius, 0}, fromDegrees + (toDegrees - fromDegrees) * i / steps));
    }
}

// The strips that the profile sweeps between two ribs.
void Sweep(MeshData& mesh, const Profile& profile, const Rib& from, const Rib& to) {
    const int segments = static_cast<int>(profile.size()) - 1;
    const auto normalOf = [&](int segment) { return outline::RightOf(profile[segment].at, profile[segment + 1].at); };
    for (int i = 0; i < segments; ++i) {
        // With a bevel of 0 two points fall together, and a segment without length has no normal.
        if (profile[i].at == profile[i + 1].at) continue;
        // Each segment has four vertices of its own, since its neighbour may need other normals at
        // the same points.
        const std::uint32_t first = mesh.vertices.size();
        for (const int end : {0, 1}) {
            const Vec2 point = profile[i + end].at;
            // The first and last segments lack a neighbour on one side and take themselves
            // instead, which leaves their normal as it is.
            const int neighbour = std::clamp(end == 0 ? i - 1 : i + 1, 0, segments - 1);
            const bool isCrease = profile[i].startsBevel || profile[neighbour].startsBevel;
            const Vec2 normal = isCrease ? normalOf(i) : Smoothed(normalOf(i), normalOf(neighbour));
            for (const Rib& rib : {from, to}) {
                mesh.vertices.push_back({.position = {rib.origin + rib.outwards * point.x, -point.y},
                                         .normal = {rib.normal * normal.x, -normal.y},
                                         .uv = {rib.u, static_cast<float>(i + end) / segments},
                                         .edge = profile[i].startsBevel ? 1.0f + 2.0f * end : 0.0f});
            }
        }
        // Vertices 0 and 1 are the segment's start on the two ribs, 2 and 3 its end, so these are
        // two triangles that share the diagonal from 0 to 3.
        for (const int corner : {0, 1, 3, 0, 3, 2}) mesh.indices.push_back(first + corner);
    }
}

MeshData SweepAroundAxis(const Profile& profile, int sides, float degrees) {
    const std::vector<Vec2> spokes = Spokes(sides, degrees);
    const float steps = spokes.size() - 1;
    MeshData mesh;
    for (std::size_t i = 0; i + 1 < spokes.size(); ++i) {
        const Vec2 from = spokes[i];
        const Vec2 to = spokes[i + 1];
        // Spokes 36 degrees apart, as with 10 sides, have a cosine of 0.81 and are shaded round.
        // With 6 sides it is 0.5, and both ribs share the normal of the flat face.
        const bool isRound = glm::dot(from, to) > kSmoothCosine;
        const Vec2 face = Normalized(from + to);
        Sweep(mesh, profile, {{}, from, isRound ? from : face, i / steps},
              {{}, to, isRound ? to : face, (i + 1) / steps});
    }
    return mesh;
}

MeshData SweepAroundOutline(const Profile& profile, std::span<const Vec2> points) {
    // The points must be cleaned, closed and anticlockwise. A profile's distance counts from the
    // outline, and mitres as directions keep each side parallel to it, except at corners that
    // Mitres cuts short.
    const std::size_t count = points.size();
    const std::vector<Vec2> mitres = outline::Mitres(points, true);
    const auto normalOf = [&](std::size_t side) {
        return outline::RightOf(points[side % count], points[(side + 1) % count]);
    };
    MeshData mesh;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t next = (i + 1) % count;
        Sweep(mesh, profile, {points[i], mitres[i], Smoothed(normalOf(i), normalOf(i + count - 1)), 0.0f},
              {points[next], mitres[next], Smoothed(normalOf(i), normalOf(next)), 1.0f});
    }
    return mesh;
}

enum class Face { Top, Bottom };

// Fills an anticlockwise polygon.
MeshData Cap(std::span<const Vec2> polygon, float z, Face face) {
    Vec2 low = polygon[0];
    Vec2 high = polygon[0];
    for (const Vec2 point : polygon) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    // The indices count the polygon's points, so the vertices below are added in the same order.
    MeshData mesh{.indices = outline::Triangulate(polygon)};
    for (const Vec2 point : polygon) {
        mesh.vertices.push_back(
            {ToVec3(point, z), face == Face::Top ? -kForward : kForward, (point - low) / (high - low)});
    }
    if (face == Face::Bottom) std::ranges::reverse(mesh.indices);
    return mesh;
}

// Up the outer side of something `height` high, and over its bevel.
Profile BevelledSide(float out, float height, float bevel) {
    const float top = height / 2.0f;
    // For out 1, height 2 and bevel 0.2 the points are (1, -1), (1, 0.9) and (0.8, 1).
    return {{{out, -top}}, {{out, top - bevel * kBevelSlope}, true}, {{out - bevel, top}}};
}

}  // namespace

MeshData Quad(Vec2 size) {
    return Polygon(Rectangle(size));
}

MeshData Disc(float radius, int sides) {
    MeshData mesh = Ring(0.0f, radius, kFullTurn, sides);
    for (MeshVertex& vertex : mesh.vertices) vertex.uv = ToVec2(vertex.position) / (2.0f * radius) + 0.5f;
    return mesh;
}

MeshData Ring(float innerRadius, float outerRadius, float degrees, int sides) {
    RequirePositive({outerRadius, outerRadius - innerRadius});
    // Run from outside inwards, the right of the profile is up, so the ring faces the top. This
    // puts v = 0 at the rim, which the loop below turns round.
    MeshData mesh = SweepAroundAxis({{{outerRadius, 0}}, {{innerRadius, 0}}}, sides, degrees);
    for (MeshVertex& vertex : mesh.vertices) vertex.uv.y = 1.0f - vertex.uv.y;
    return mesh;
}

MeshData Polygon(std::span<const Vec2> points) {
    return Cap(outline::Cleaned(points, true), 0.0f, Face::Top);
}

MeshData Lathe(std::span<const Vec2> points, int sides, float degrees) {
    Profile profile;
    // Points have to run from the bottom up the outer side, or the faces look inwards.
    for (const Vec2 point : outline::Cleaned(points, false)) profile.push_back({point});
    return SweepAroundAxis(profile, sides, degrees);
}

MeshData Sphere(float radius, int sides) {
    return Capsule(radius, 2.0f * radius, sides);
}

MeshData Cylinder(float radius, float height, float bevel, int sides) {
    RequirePositive({radius, height});
    // A bevel reaches half its width down, so one as wide as the height ends halfway up the side.
    Profile profile = BevelledSide(radius, height, Clamp(bevel, 0.0f, std::min(radius, height)));
    profile.insert(profile.begin(), {{0.0f, -height / 2.0f}});
    profile.push_back({{0.0f, height / 2.0f}});
    return SweepAroundAxis(profile, sides, kFullTurn);
}

MeshData Cone(float radius, float height, float topRadius, int sides) {
    RequirePositive({radius, height});
    const float top = height / 2.0f;
    const Vec2 profile[] = {{0, -top}, {radius, -top}, {topRadius, top}, {0, top}};
    return Lathe(profile, sides);
}

MeshData Capsule(float radius, float height, int sides) {
    RequirePositive({radius, height});
    // This is 0 when the height is no more than twice the radius: the arcs then meet and form a
    // sphere, whose doubled point Lathe drops.
    const float capCenter = std::max(height / 2.0f - radius, 0.0f);
    const int steps = std::clamp(sides / 4, 1, kMostSides);
    std::vector<Vec2> profile;
    AppendArc(profile, {0, -capCenter}, radius, -90.0f, 0.0f, steps);
    AppendArc(profile, {0, capCenter}, radius, 0.0f, 90.0f, steps);
    return Lathe(profile, sides);
}

MeshData Torus(float radius, float tubeRadius, float degrees, int sides) {
    RequirePositive({radius, tubeRadius});
    // The seam lies underneath, where nobody looks.
    std::vector<Vec2> profile;
    AppendArc(profile, {radius, 0}, tubeRadius, -90.0f, 270.0f, kTubeSides);
    return Lathe(profile, sides, degrees);
}

MeshData Extrusion(std::span<const Vec2> points, float height, float bevel) {
    RequirePositive({height});
    bevel = Clamp(bevel, 0.0f, height);
    const std::vector<Vec2> polygon = outline::Cleaned(points, true);
    // The top is drawn in by the bevel's width to meet its upper edge; both take their corners
    // from Mitres.
    MeshData mesh = Cap(outline::Shifted(polygon, true, -bevel), -height / 2.0f, Face::Top);
    mesh.Append(SweepAroundOutline(BevelledSide(0.0f, height, bevel), polygon));
    mesh.Append(Cap(polygon, height / 2.0f, Face::Bottom));
    return mesh;
}

MeshData Box(Vec3 size, float bevel) {
    // Half the shorter side at most, or the edges of the drawn-in top would cross.
    return Extrusion(Rectangle(size), size.z, std::min({bevel, size.x / 2.0f, size.y / 2.0f}));
}

MeshData Prism(int sides, float radius, float height, float bevel) {
    return Extrusion(RegularPolygon(sides, radius), height, bevel);
}

MeshData Wall(std::span<const Vec2> line, const WallOptions& options) {
    RequirePositive({options.thickness, options.height});
    const std::vector<Vec2> points = outline::Cleaned(line, options.isClosed);
    // Just under half, so that a strip of the top is left between the two bevels: at least 0.02
    // for a thickness of 1.
    const float bevel = Clamp(options.bevel, 0.0f, std::min(options.height, options.thickness * 0.49f));
    // For a thickness of 0.4, side 0 gives 0.2 and -0.2, side 1 gives 0.4 and 0, side -1 gives 0
    // and -0.4.
    const float right = (options.side + 1.0f) * options.thickness / 2.0f;
    const float left = right - options.thickness;

    if (!options.isClosed) {
        // Forth along the right edge and back along the left makes one closed outline.
        std::vector<Vec2> around = outline::Shifted(points, false, right);
        const std::vector<Vec2> back = outline::Shifted(points, false, left);
        around.insert(around.end(), back.rbegin(), back.rend());
        return Extrusion(around, options.height, bevel);
    }
    const float top = options.height / 2.0f;
    // A closed wall has a hole, which a single outline cannot describe. The profile climbs the
    // outer side, crosses both bevels and the top, and goes down the inner side.
    Profile profile = BevelledSide(right, options.height, bevel);
    profile.insert(profile.end(), {{{left + bevel, top}, true}, {{left, top - bevel * kBevelSlope}}, {{left, -top}}});
    return SweepAroundOutline(profile, points);
}

}  // namespace engine::shapes
