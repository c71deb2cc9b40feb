/*
 * Widens a line into a closed band, then extrudes the mesh and shapes the collider from it.
 * Validation runs the same Outline() and drops its result.
 */
#include "level/layout/WallLine.h"

#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/mesh/Outline.h"
#include "engine/render/mesh/Shapes.h"

using namespace engine;

namespace {

constexpr float kHeight = 1.0f;
constexpr float kBevel = 0.1f;

}  // namespace

void WallLine::Describe(Fields<WallLine>& fields) {
    fields.Add("line", &WallLine::line).Add("thickness", &WallLine::thickness);
}

void WallLine::OnCreate() {
    const std::vector<Vec2> points = Outline();
    GetComponent<MeshRenderer>()->SetMesh(shapes::Extrusion(points, kHeight, kBevel));
    Owner().AddComponent<PolygonCollider>()->SetPoints(points);
}

std::vector<Vec2> WallLine::Outline() const {
    const std::vector<Vec2> middle = outline::Cleaned(line, false);
    std::vector<Vec2> points = outline::Shifted(middle, false, thickness / 2.0f);
    const std::vector<Vec2> farSide = outline::Shifted(middle, false, -thickness / 2.0f);
    // The far side is added backwards, so that the outline goes out along one side and returns
    // along the other. In forward order it would cross itself.
    points.insert(points.end(), farSide.rbegin(), farSide.rend());
    return points;
}
