#pragma once

#include "engine/render/effects/Ribbon.h"

namespace engine {

// A line through points, such as an aim line or a beam. SetEnabled shows and hides it.
class LineRenderer : public Ribbon {
public:
    static void Describe(Fields<LineRenderer>& fields);

    // In the world, unless the template says `local: true`.
    const std::vector<Vec3>& Points() const { return points; }
    void SetPoints(std::vector<Vec3> value) { points = std::move(value); }
    void SetPoints(Vec3 from, Vec3 to) { points.assign({from, to}); }
    // Throws when there is no such point.
    void SetPoint(int index, Vec3 point) { points.at(index) = point; }

private:
    void AppendQuads(const EffectView& view, std::vector<Vertex>& vertices) const override;

    std::vector<Vec3> points{Vec3(0.0f), Vec3(0.0f)};
    bool local = false;
    bool loop = false;
};

}  // namespace engine
