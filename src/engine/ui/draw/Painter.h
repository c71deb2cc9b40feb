#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/ui/Area.h"

namespace engine {

class Object;
struct Patch;

// Draws flat things for one object, in that object's own space.
class Painter {
public:
    // What an object inherits from those above it on a canvas.
    struct Look {
        Color tint;
        Mat4 warp{1.0f};           // applies in world space: a pressed button's shrinking
        std::optional<Area> clip;  // in world space
    };

    // Half of the plane, and what two such halves have in common.
    struct Side {
        Vec2 point;
        Vec2 inwards;
    };
    using Wedge = std::array<Side, 2>;

    Painter(DrawList& list, const Object& object, const Look& look);
    // For a thing that stands in the scene, where other things may hide it.
    static Painter InScene(DrawList& list, const Object& object);

    // For those who bring geometry of their own, in world space: the list, and what the canvas asks of them.
    DrawList& List() const { return *_list; }
    float Alpha() const { return _tint.a; }
    std::optional<ClipRect> Clip() const { return _state.clip; }

    // Screen pixels to one unit of the object's space.
    float Density() const { return _density; }
    // False for an object that is scaled to nothing, or behind the camera.
    bool CanPaint() const { return _density > 0.0f; }

    void SetMaterial(const Material* material, const ShaderValues* values);
    // The area that gradients and vExtra span.
    void SetFrame(const Area& frame) { _frame = frame; }
    void SetColor(Color color) { SetGradient(color, color); }
    void SetGradient(Color top, Color bottom);
    void Fade(float alpha) { _tint.a *= alpha; }
    // From now on, draws only what is in one of these.
    void CutTo(std::vector<Wedge> wedges) { _wedges = std::move(wedges); }

    void Quad(const Area& area, const TexturePtr& texture, const Area& uv);
    // The patch covers the area; its clear border is drawn too, which smooths the edges.
    void Stamp(const Area& area, const Patch& patch);

    // Nine quads between four lines each way, given from the bottom left.
    struct Grid {
        std::array<Vec2, 4> points;
        std::array<Vec2, 4> uvs;
        bool isHollow = false;
    };
    void Slices(const Grid& grid, const TexturePtr& texture);

private:
    Vertex VertexAt(Vec2 point, const Area& area, const Area& uv) const;

    DrawList* _list;
    Mat4 _toWorld;
    Color _tint;
    float _density;
    DrawState _state;
    std::optional<Vec3> _center;
    Area _frame{Vec2(0.0f), Vec2(1.0f)};
    Color _top;
    Color _bottom;
    std::vector<Wedge> _wedges;
};

}  // namespace engine
