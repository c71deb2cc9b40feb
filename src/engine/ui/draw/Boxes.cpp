/*
 * Paints a box from one atlas patch that holds only its bottom left corner. PaintBox picks a
 * resolution, rounds the shape to quarter pixels to form the atlas key, and hands the atlas a
 * Corner that can rasterise exactly that rounded shape. Nine slices then mirror the patch to the
 * other corners. Lengths are in the painter's units until multiplied by the density, and in bitmap
 * pixels after that.
 */
#include "engine/ui/draw/Boxes.h"

#include <algorithm>

#include "engine/ui/draw/Atlas.h"
#include "engine/ui/draw/Painter.h"

namespace engine {

namespace {

constexpr float kLargestCorner = 400.0f;  // pixels
constexpr float kStepsPerPixel = 4.0f;

// A box's bottom left corner, in the pixels of its bitmap.
struct Corner {
    BoxShape shape;

    // How far the bitmap reaches from the box's edge.
    int Outside() const { return CeilToInt(shape.softness) + 2; }
    // Reaches past the arc, the wall and the blur, so the last row and column can be stretched.
    // Radius 8, wall 2 and no softness give 10 here and 2 outside: a bitmap of 12 by 12.
    int Inside() const { return CeilToInt(std::max(shape.radius, shape.wall) + shape.softness) + 2; }

    // `depth` is the distance inwards from an edge.
    float Coverage(float depth) const {
        return shape.softness > 0.5f ? glm::smoothstep(-shape.softness, shape.softness, depth) : Clamp01(depth + 0.5f);
    }

    Bitmap Rasterise() const {
        Bitmap bitmap{Vec2i(Outside() + Inside()), {}, {}};
        for (int y = -Outside(); y < Inside(); ++y) {
            for (int x = -Outside(); x < Inside(); ++x) {
                const Vec2 toArcCenter = shape.radius - (Vec2(x, y) + 0.5f);
                // Where the arc's center lies ahead on both axes, depth counts from the arc;
                // elsewhere this comes down to the distance from the nearer side.
                const float depth = shape.radius - Length(glm::max(toArcCenter, 0.0f)) -
                                    std::min(std::max(toArcCenter.x, toArcCenter.y), 0.0f);
                // Taking away the same shape moved inwards by the wall leaves a ring.
                const float alpha = Coverage(depth) - (shape.wall > 0.0f ? Coverage(depth - shape.wall) : 0.0f);
                bitmap.pixels.push_back({255, 255, 255, static_cast<std::uint8_t>(RoundToInt(alpha * 255.0f))});
            }
        }
        return bitmap;
    }
};

}  // namespace

void PaintBox(Painter& painter, const Area& area, BoxShape shape) {
    const Vec2 half = area.Size() * 0.5f;
    shape.radius = std::min({shape.radius, half.x, half.y});
    const float reach = std::max(shape.radius, shape.wall) + 2.0f * shape.softness;
    const float density =
        reach > 0.0f ? std::min(Atlas::RasterSize(reach * painter.Density()), kLargestCorner) / reach : 1.0f;

    // The 0.01 keeps rounding noise from adding a step: 10 units at density 2 make 80 steps, which
    // are 20 pixels.
    const auto steps = [density](float length) { return CeilToInt(length * density * kStepsPerPixel - 0.01f); };
    const Atlas::Key key{Atlas::Kind::Box, {steps(shape.radius), steps(shape.wall), steps(shape.softness)}};
    const Vec3 pixels = Vec3(key.numbers[0], key.numbers[1], key.numbers[2]) / kStepsPerPixel;
    const Corner corner{{pixels.x, pixels.y, pixels.z}};
    const Patch& patch = GetSystem<Atlas>().Find(key, [&corner] { return corner.Rasterise(); });

    // The last pixel of the corner is stretched along the sides. A small box meets its mirror image before that.
    const auto outside = static_cast<float>(corner.Outside());
    // Stops at the middle of the last pixel, so that filtering takes in nothing beyond it.
    const Vec2 inside = glm::min(Vec2(static_cast<float>(corner.Inside()) - 0.5f), half * density);
    const Vec2 innerUv = patch.uv.At((outside + inside) / patch.pixels.Size());
    if (reach == 0.0f) return painter.Quad(area, patch.texture, {innerUv, innerUv});

    const Area outer = area.Grown(outside / density);
    painter.Slices({{outer.min, area.min + inside / density, area.max - inside / density, outer.max},
                    {patch.uv.min, innerUv, innerUv, patch.uv.min},
                    shape.wall > 0.0f},
                   patch.texture);
}

}  // namespace engine
