#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Layers.h"
#include "engine/scene/Template.h"

namespace engine {
class LineRenderer;
}

// The ray of a laser gun: it bounces off some things, passes through others and ends at the rest. It only traces and
// draws; what becomes of the things that it touches is up to the gun.
class LazerGen : public engine::Component {
public:
    using Objects = std::vector<engine::Ref<engine::Object>>;

    // One straight flash.
    struct LazerData {
        engine::Vec3 StartPoint{};
        engine::Vec3 OverPoint{};
    };

    static void Describe(engine::Fields<LazerGen>& fields);

    // Draws the beam and answers its corners: the origin, each bounce and the end. `hitObjs` becomes what it touched,
    // in order. Every stretch may be `maxDistance` long, and a mirror beyond the last bounce ends it. A layer in
    // several masks reflects before it blocks, and blocks before it lets through.
    std::vector<engine::Vec3> UpdateLazer(std::optional<float> width, engine::Vec3 position, engine::Vec3 dir,
                                          int reflactCnt, float maxDistance, engine::LayerMask reflectLayer,
                                          engine::LayerMask acrossLayer, engine::LayerMask blockLayer,
                                          Objects& hitObjs);
    // Hides the beam.
    void Clear();
    // Flashes lines that thin away by themselves.
    void AttackLine(const std::vector<LazerData>& datas);

    // Keeps lines enough for `size` bounces.
    void UpdateLines(int size);
    // The trace alone, which appends to both lists. `reflectCnt` is how many stretches it may still have.
    static void Ray(int& reflectCnt, engine::Vec3 origin, engine::Vec2 dir, float maxDistance,
                    engine::LayerMask reflectLayer, engine::LayerMask acrossLayer, engine::LayerMask blockLayer,
                    std::vector<engine::Vec3>& positions, Objects& hitObjs);

private:
    using Lines = std::vector<engine::Ref<engine::LineRenderer>>;

    engine::Ref<engine::LineRenderer> MakeLine(const engine::Template& look) const;
    void Resize(Lines& lines, std::size_t count, const engine::Template& look) const;

    engine::Template line;     // one stretch or one flash
    engine::Template aimLine;  // drawn along each stretch at its own width, if there is one

    Lines _lines;
    Lines _lineAmis;
    Lines _attackLines;
};
