/*
 * Gathers a line's points in world space and leaves the drawing to the ribbon.
 */
#include "engine/render/effects/LineRenderer.h"

#include "engine/content/Fields.h"

namespace engine {

void LineRenderer::Describe(Fields<LineRenderer>& fields) {
    fields.Inherit<Ribbon>()
        .Add("points", &LineRenderer::points)
        .Add("local", &LineRenderer::local)
        .Add("loop", &LineRenderer::loop);
}

void LineRenderer::AppendQuads(const EffectView& view, std::vector<Vertex>& vertices) const {
    std::vector<Vec3> path;
    path.reserve(points.size() + 1);
    for (const Vec3 point : points) path.push_back(local ? Owner().ToWorld(point) : point);
    // AppendBand knows a loop by its last point being equal to its first, so the first is repeated
    // here.
    if (loop && !path.empty()) path.push_back(path.front());
    AppendBand(path, view, vertices);
}

}  // namespace engine
