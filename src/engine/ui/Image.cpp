/*
 * Paints one rectangle as a texture, a sprite or a plain box, in that order of preference. PaintIn
 * settles the area to cover, applies the fill amount by shortening or cutting it, and passes the
 * result on. Only boxes go through PaintLayers, which stacks halo, body and outline from back to
 * front.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/ui/Rect.h"
#include "engine/ui/draw/Boxes.h"
#include "engine/ui/draw/Painter.h"
#include "engine/ui/draw/Sprites.h"

namespace engine {

namespace {

constexpr float kGlowAlpha = 0.5f;

// The parts of the area that a fill amount leaves visible.
std::vector<Painter::Wedge> FilledPart(const Area& area, Image::Fill fill, float amount) {
    // A side is a point on an edge and the direction in which the picture stays visible. A
    // straight cut needs just one, so it stands for both sides of the wedge.
    if (fill != Image::Fill::Radial) {
        const Painter::Side side{area.At(Vec2(amount)), fill == Image::Fill::Horizontal ? Vec2(-1, 0) : Vec2(0, -1)};
        return {{side, side}};
    }
    // A wedge is what its two sides both keep, at most half a turn, so larger amounts take two. At
    // 0.25 the hand's side points up, and with the right half leaves the top right quarter. At
    // 0.75 it points down: the whole right half shows, with the bottom left quarter.
    const Painter::Side right{area.Center(), {1, 0}};
    const Painter::Side left{area.Center(), {-1, 0}};
    const Painter::Side behindHand{area.Center(), Rotated({-1, 0}, -360.0f * amount)};
    if (amount <= 0.5f) return {{right, behindHand}};
    return {{right, right}, {left, behindHand}};
}

}  // namespace

void Image::Describe(Fields<Image>& fields) {
    fields.Inherit<Visual>()
        .Add("target", &Image::target)
        .Add("sprite", &Image::sprite)
        .Add("slice", &Image::slice)
        .Add("stretch", &Image::stretch)
        .Add("gradient", &Image::gradient)
        .Add("radius", &Image::radius)
        .Add("ring", &Image::ring)
        .Add("softness", &Image::softness)
        .Add("outline", &Image::outline)
        .Add("outlineColor", &Image::outlineColor)
        .Add("glow", &Image::glow)
        .Add("fill", &Image::fill)
        .Add("fillAmount", &Image::fillAmount)
        .Add("blocksTouches", &Image::blocksTouches);
}

// PaintIn reads both gradient entries whenever the list is not empty, so one of any other length
// must not get that far.
void Image::Validate() const {
    if (!gradient.empty() && gradient.size() != 2) throw std::invalid_argument("a gradient is [top, bottom]");
    if (std::min({slice, radius, ring, softness, outline, glow}) < 0.0f) {
        throw std::invalid_argument("an image's measures cannot be negative");
    }
}

Vec2 Image::PreferredSize() const {
    if (!sprite) return Vec2(0.0f);
    const Vec2 size = LocalAreaOf(Owner()).Size();
    const Vec2 shape = SpriteSize(sprite);
    // Each length comes from the opposite side of the rectangle. A 100 by 50 sprite in a 300 by 80
    // rectangle gives a width of 160 and a height of 150.
    return {size.y * shape.x / shape.y, size.x * shape.y / shape.x};
}

void Image::PaintIn(Painter& painter, const Area& area) const {
    if (fillAmount <= 0.0f || area.IsEmpty()) return;
    if (!gradient.empty()) painter.SetGradient(GetColor() * gradient[0], GetColor() * gradient[1]);

    const TexturePtr texture = GetTexture();
    const bool isBox = !texture && !sprite;
    const bool keepsShape = !texture && sprite && !stretch && slice == 0.0f;
    // The fill below is measured on the fitted area, so half of a fitted sprite is half of its
    // picture and not of the rectangle around it.
    Area shown = keepsShape ? area.Fitted(SpriteSize(sprite)) : area;

    if (isBox && fill != Fill::Radial) {
        // A bar shortens instead of being cut, and so keeps its round end.
        const int axis = fill == Fill::Horizontal ? 0 : 1;
        // Only the far edge moves: a bar from -100 to 100 at 0.25 ends at -50.
        shown.max[axis] = area.At(Vec2(fillAmount))[axis];
    } else if (fillAmount < 1.0f) {
        painter.CutTo(FilledPart(shown, fill, fillAmount));
    }

    if (isBox) {
        PaintLayers(painter, shown);
    } else if (texture) {
        painter.Quad(shown, texture, {Vec2(0.0f), Vec2(1.0f)});
    } else {
        PaintSprite(painter, sprite, shown, slice);
    }
}

void Image::PaintLayers(Painter& painter, const Area& area) const {
    if (glow > 0.0f) {
        // A copy, so that the fade stays with the halo and the box keeps its full strength.
        Painter halo = painter;
        halo.Fade(kGlowAlpha);
        // A hollow box's halo lies along its wall, to both sides.
        const float wall = ring > 0.0f ? ring + glow : 0.0f;
        // With a ring of 10 and a glow of 8, the box grows by 4 and its wall is 18 thick, which
        // puts 4 on either side of the ring.
        const float spread = ring > 0.0f ? glow * 0.5f : 0.0f;
        PaintBox(halo, area.Grown(spread), {radius + spread, wall, glow});
    }
    PaintBox(painter, area, {radius, ring, softness});
    if (outline > 0.0f) {
        // The outline has a colour of its own but fades with the image. It comes last, so changing
        // the painter's colour affects nothing else.
        painter.SetColor(outlineColor.WithAlpha(outlineColor.a * Alpha()));
        PaintBox(painter, area, {radius, outline, 0.0f});
    }
}

}  // namespace engine
