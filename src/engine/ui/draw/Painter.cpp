/*
 * Turns flat shapes in an object's own space into tinted world-space quads on a DrawList. Stamp
 * and Slices both end in Quad, which applies the wedges and builds each corner with VertexAt.
 * Material, color, frame, fade and wedges are state that affects only the quads added afterwards,
 * so they have to be set before drawing.
 */
#include "engine/ui/draw/Painter.h"

#include "engine/render/Camera.h"
#include "engine/ui/draw/Atlas.h"

namespace engine {

namespace {

using Polygon = std::vector<Vec2>;

// Compares the object's scale with the height that the camera sees at its depth. An orthographic
// size of 5 on 1080 pixels gives 108 pixels per unit at scale 1. Behind a perspective camera the
// depth is negative, which ends in 0 and makes CanPaint false.
float DensityOf(const Object& object, const Camera& camera) {
    const Mat4& pose = object.WorldMatrix();
    const float scale = std::max(Length(Vec3(pose[0])), Length(Vec3(pose[1])));
    float halfHeight = camera.OrthographicSize();
    if (!camera.IsOrthographic()) {
        const float depth = glm::dot(object.Position() - camera.Owner().Position(), camera.Owner().Forward());
        halfHeight = depth * std::tan(camera.FieldOfView() * 0.5f * kDegreesToRadians);
    }
    return halfHeight > 0.0f ? scale * static_cast<float>(camera.PixelSize().y) / (2.0f * halfHeight) : 0.0f;
}

// Clips a convex polygon to one side by walking its edges. Only signs and ratios of the depths
// count, so `inwards` needs no unit length.
Polygon Cut(const Polygon& polygon, const Painter::Side& side) {
    Polygon kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i];
        const Vec2 to = polygon[(i + 1) % polygon.size()];
        const float fromDepth = glm::dot(from - side.point, side.inwards);
        const float toDepth = glm::dot(to - side.point, side.inwards);
        if (fromDepth >= 0.0f) kept.push_back(from);
        // Depths 3 and -1 cross at 3 / 4 of the edge. A corner exactly on the line gives a product
        // of 0 and is not added twice.
        if (fromDepth * toDepth < 0.0f) kept.push_back(Lerp(from, to, fromDepth / (fromDepth - toDepth)));
    }
    return kept;
}

}  // namespace

// The warp multiplies from the left, so it acts after the object's own matrix. The density leaves
// it out, and raster sizes stay the same while a warp changes.
Painter::Painter(DrawList& list, const Object& object, const Look& look)
    : _list(&list),
      _toWorld(look.warp * object.WorldMatrix()),
      _tint(look.tint),
      _density(DensityOf(object, list.GetCamera())) {
    if (look.clip) _state.clip = ClipRect{ToVec3(look.clip->min), ToVec3(look.clip->max)};
}

Painter Painter::InScene(DrawList& list, const Object& object) {
    Painter painter(list, object, {});
    painter._state.material = LoadAsset<Material>("Transparent").Get();
    painter._center = object.Position();
    return painter;
}

// Only the pointers are kept, so both objects must outlive the drawing that uses them.
void Painter::SetMaterial(const Material* material, const ShaderValues* values) {
    _state.material = material;
    _state.values = values;
}

void Painter::SetGradient(Color top, Color bottom) {
    _top = top;
    _bottom = bottom;
}

void Painter::Quad(const Area& area, const TexturePtr& texture, const Area& uv) {
    // Has to come first, because VertexAt divides by the area's size.
    if (area.IsEmpty()) return;
    if (_state.texture != texture) _state.texture = texture;
    const std::array corners{area.min, Vec2(area.max.x, area.min.y), area.max, Vec2(area.min.x, area.max.y)};
    const auto add = [&](Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
        const std::array quad{VertexAt(a, area, uv), VertexAt(b, area, uv), VertexAt(c, area, uv),
                              VertexAt(d, area, uv)};
        _list->AddQuads(_state, quad, _center);
    };

    // An empty list of wedges means no cutting at all, not that nothing is drawn.
    if (_wedges.empty()) add(corners[0], corners[1], corners[2], corners[3]);
    // Each wedge is drawn by itself, so where two overlap, the quad is painted twice.
    for (const Wedge& wedge : _wedges) {
        const Polygon part = Cut(Cut({corners.begin(), corners.end()}, wedge[0]), wedge[1]);
        // A fan of quads around the first corner. Five corners give 0-1-2-3 and 0-3-4-4, where the
        // repeated corner makes a triangle.
        for (std::size_t i = 1; i + 1 < part.size(); i += 2) {
            add(part[0], part[i], part[i + 1], part[std::min(i + 2, part.size() - 1)]);
        }
    }
}

void Painter::Stamp(const Area& area, const Patch& patch) {
    if (!patch.texture) return;
    // One pixel as a share of the patch: with 10 pixels over 50 units, the quad grows by 5 units
    // on each side, and the uv by the same share.
    const Vec2 onePixel = 1.0f / patch.pixels.Size();
    const auto withBorder = [onePixel](const Area& inner) {
        return Area{inner.At(-onePixel), inner.At(1.0f + onePixel)};
    };
    Quad(withBorder(area), patch.texture, withBorder(patch.uv));
}

void Painter::Slices(const Grid& grid, const TexturePtr& texture) {
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            if (grid.isHollow && x == 1 && y == 1) continue;
            // A line's x places a vertical line and its y a horizontal one. The uvs may run
            // backwards, which mirrors the cell.
            const auto cell = [x, y](const std::array<Vec2, 4>& lines) {
                return Area{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
            };
            Quad(cell(grid.points), texture, cell(grid.uvs));
        }
    }
}

Vertex Painter::VertexAt(Vec2 point, const Area& area, const Area& uv) const {
    // An empty frame puts each point halfway, instead of dividing by zero.
    const Vec2 inFrame = _frame.IsEmpty() ? Vec2(0.5f) : (point - _frame.min) / _frame.Size();
    return {Vec3(_toWorld * Vec4(point, 0.0f, 1.0f)), uv.At((point - area.min) / area.Size()),
            Lerp(_bottom, _top, inFrame.y) * _tint, Vec4(inFrame, 0.0f, 0.0f)};
}

}  // namespace engine
