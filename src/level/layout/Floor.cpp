/*
 * Builds ground from an outline less its pits. OnCreate brings each pit into the floor's space and
 * keeps those that belong to it, Trapezoids cuts what remains into simple pieces, and each piece
 * becomes both mesh and trigger. Crossings underlies it all: Trapezoids pairs its sorted edges,
 * and Contains counts those left of a point.
 */
#include "level/layout/Floor.h"

#include <algorithm>
#include <set>

#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/mesh/Outline.h"
#include "engine/render/mesh/Shapes.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

using Polygon = std::vector<Vec2>;

constexpr float kSurfaceZ = 0.5f;
constexpr float kThinnestPiece = 0.02f;

// An edge that is not horizontal.
struct Edge {
    Vec2 from;
    Vec2 to;

    // Divides by the edge's height, so it must not be horizontal. From (0, 0) to (4, 2), At(1)
    // gives x = 0 + 4 * 1 / 2 = 2.
    Vec2 At(float y) const { return {from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y), y}; }
};

// The edges that a horizontal line crosses, from left to right.
std::vector<Edge> Crossings(std::span<const Polygon> outlines, float y) {
    std::vector<Edge> edges;
    for (const Polygon& points : outlines) {
        for (std::size_t i = 0; i < points.size(); ++i) {
            const Edge edge{points[i], points[(i + 1) % points.size()]};
            // A corner exactly at y counts as below, so a line through a corner where the outline
            // climbs past meets one of its two edges, not both. Horizontal edges never pass, which
            // keeps At from dividing by zero.
            if ((edge.from.y > y) != (edge.to.y > y)) edges.push_back(edge);
        }
    }
    std::ranges::sort(edges, {}, [y](const Edge& edge) { return edge.At(y).x; });
    return edges;
}

// An odd number of edges to the left means inside. In a square from x = 0 to 4, a point at 2 has
// one and is inside, a point at 5 has two and is outside.
bool Contains(const Polygon& polygon, Vec2 point) {
    const auto isToTheLeft = [point](const Edge& edge) { return edge.At(point.y).x < point.x; };
    return std::ranges::count_if(Crossings({&polygon, 1}, point.y), isToTheLeft) % 2 == 1;
}

Vec2 Middle(const Polygon& polygon) {
    Vec2 sum{};
    for (const Vec2 point : polygon) sum += point;
    return sum / static_cast<float>(polygon.size());
}

// Slices at the height of every corner. Within a slice, each edge leads alternately into the ground and out of it.
std::vector<Polygon> Trapezoids(std::span<const Polygon> outlines) {
    std::set<float> heights;
    for (const Polygon& points : outlines) {
        for (const Vec2 point : points) heights.insert(point.y);
    }

    std::vector<Polygon> pieces;
    float low = *heights.begin();
    for (const float high : heights) {
        // `low` stays put here, so a thin slice joins the next one: heights 0, 0.01 and 1 give a
        // single slice from 0 to 1.
        if (high - low < kThinnestPiece) continue;
        const float middle = (low + high) / 2.0f;
        const std::vector<Edge> edges = Crossings(outlines, middle);
        for (std::size_t i = 0; i + 1 < edges.size(); i += 2) {
            const Edge& left = edges[i];
            const Edge& right = edges[i + 1];
            if (right.At(middle).x - left.At(middle).x < kThinnestPiece) continue;
            // At the tip of a triangle two of these corners coincide, so the four go through
            // Cleaned before use.
            const Polygon corners{left.At(low), right.At(low), right.At(high), left.At(high)};
            pieces.push_back(outline::Cleaned(corners, true));
        }
        low = high;
    }
    return pieces;
}

}  // namespace

void Pit::Describe(Fields<Pit>& fields) {
    fields.Add("outline", &Pit::outline);
}

std::vector<Vec2> Pit::OutlineAsSeenBy(const Object& floor) const {
    Polygon points;
    // Goes through world space, since pit and floor may each be placed differently.
    for (const Vec2 point : outline) points.push_back(ToVec2(floor.ToLocal(Owner().ToWorld(ToVec3(point)))));
    return points;
}

void Floor::Describe(Fields<Floor>& fields) {
    fields.Add("outline", &Floor::outline);
}

bool Floor::Surrounds(Vec2 point) const {
    return Contains(outline, ToVec2(Owner().ToLocal(ToVec3(point))));
}

void Floor::Validate() const {
    engine::outline::Cleaned(outline, true);
}

void Floor::OnCreate() {
    std::vector<Polygon> outlines{outline};
    for (const Ref<Pit>& pit : Scene::FindComponents<Pit>()) {
        Polygon hole = pit->OutlineAsSeenBy(Owner());
        // A pit belongs to this floor if the middle of its corners lies within the outline, unless
        // it holds all of the floor's corners. A small island in a wide pit would otherwise be cut
        // away by the pit around it.
        const auto isAroundFloor = [&hole](Vec2 corner) { return Contains(hole, corner); };
        // An island may stand within a pit.
        if (Contains(outline, Middle(hole)) && !std::ranges::all_of(outline, isAroundFloor))
            outlines.push_back(std::move(hole));
    }

    Mat4 lowered(1.0f);
    // Column 3 of a glm matrix is its translation. Only the mesh is moved; the colliders take the
    // flat points.
    lowered[3].z = kSurfaceZ;
    MeshData surface;
    for (const Polygon& piece : Trapezoids(outlines)) {
        surface.Append(shapes::Polygon(piece), lowered);
        const Ref<PolygonCollider> ground = Owner().AddComponent<PolygonCollider>();
        ground->SetTrigger(true);
        ground->SetPoints(piece);
    }
    GetComponent<MeshRenderer>()->SetMesh(std::move(surface));
}
