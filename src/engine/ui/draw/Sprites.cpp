/*
 * Reads SVG files once, rasterises them at about the size they have on screen and paints the
 * result from the atlas. Both public functions get their drawing from Drawings, which measures it
 * on first use. PaintSprite then asks PatchOf for a bitmap of suitable width and draws it whole or
 * as nine slices.
 */
#include "engine/ui/draw/Sprites.h"

#include <cstdio>

#include <SDL_image.h>

#include "engine/content/Content.h"
#include "engine/ui/draw/Atlas.h"
#include "engine/ui/draw/Painter.h"

namespace engine {

namespace {

struct Drawing {
    int id = 0;
    std::string svg;
    Vec2 size{};

    // A width of 0 is the drawing's own.
    Bitmap Rasterise(int width) const {
        // The stream reads straight from `svg` without a copy, and the image library leaves
        // closing it to the caller.
        const auto close = [](SDL_RWops* stream) { SDL_RWclose(stream); };
        const std::unique_ptr<SDL_RWops, decltype(close)> stream(
            SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())));
        return stream ? Bitmap::From(IMG_LoadSizedSVG_RW(stream.get(), width, 0)) : Bitmap();
    }

    // Rasterising a poster takes several frames' time, so a size that is given in plain pixels is believed.
    Vec2i Measure() const {
        Vec2i given{};
        int end = 0;
        const std::size_t tag = svg.find("<svg");
        const std::size_t width = svg.find(" width=", tag);
        if (width < svg.find('>', tag)) {
            // `end` is set only if the whole pattern matched, closing quote included. Sizes such
            // as "120px" or "12.5", or attributes in another order, leave it at 0 and are measured
            // by rasterising.
            std::sscanf(&svg[width], R"( width="%5d" height="%5d"%n)", &given.x, &given.y, &end);
        }
        return end > 0 ? given : Rasterise(0).size;
    }
};

// The sprites' files, each read once.
class Drawings : public System {
public:
    const Drawing& Of(const Sprite& sprite) {
        if (const auto found = _drawings.find(sprite.Path()); found != _drawings.end()) return found->second;
        // The count before insertion serves as the id. Nothing is erased, so ids stay unique in
        // atlas keys, and the map keeps returned references valid.
        Drawing drawing{static_cast<int>(_drawings.size()), content::ReadFile(sprite.File())};
        drawing.size = drawing.Measure();
        // Thrown before the drawing is stored, so a bad file is read again at the next call.
        if (drawing.size.x * drawing.size.y == 0.0f) throw ContentError(sprite.File() + ":1: this is no SVG drawing");
        return _drawings[sprite.Path()] = std::move(drawing);
    }

private:
    std::map<std::string, Drawing> _drawings;
};

// `scale` is screen pixels to one unit of the drawing.
const Patch& PatchOf(const Drawing& drawing, float scale) {
    const float longest = std::max(drawing.size.x, drawing.size.y);
    const float pixels = std::min(Atlas::RasterSize(longest * scale), float{Atlas::kLargestBitmap});
    // The cap applies to the longest side, and the width follows from it: 100 by 200 at 400 pixels
    // gives a width of 200. It stays at 1 or more because 0 would mean the drawing's own size.
    const int width = std::max(FloorToInt(drawing.size.x * pixels / longest), 1);
    return GetSystem<Atlas>().Find({Atlas::Kind::Sprite, {drawing.id, width, 0}},
                                   [&] { return drawing.Rasterise(width); });
}

}  // namespace

Vec2 SpriteSize(const Sprite& sprite) {
    return GetSystem<Drawings>().Of(sprite).size;
}

void PaintSprite(Painter& painter, const Sprite& sprite, const Area& area, float slice) {
    const Drawing& drawing = GetSystem<Drawings>().Of(sprite);
    if (slice <= 0.0f) {
        // The larger of the two scales gives enough pixels for the axis that is stretched more.
        const Vec2 scale = area.Size() / drawing.size;
        return painter.Stamp(area, PatchOf(drawing, std::max(scale.x, scale.y) * painter.Density()));
    }
    // A sliced border keeps its own units, so the area's size has no say in the resolution.
    const Patch& patch = PatchOf(drawing, painter.Density());
    // In a small area the borders shrink to meet in the middle instead of crossing.
    const Vec2 border = glm::min(Vec2(slice), area.Size() * 0.5f);
    const Vec2 share = slice / drawing.size;
    painter.Slices({{area.min, area.min + border, area.max - border, area.max},
                    {patch.uv.min, patch.uv.At(share), patch.uv.At(1.0f - share), patch.uv.max}},
                   patch.texture);
}

}  // namespace engine
