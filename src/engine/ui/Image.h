#pragma once

#include <vector>

#include "engine/ui/Sprite.h"
#include "engine/ui/Visual.h"

namespace engine {

// A picture that covers its object's rectangle: a sprite, a texture, or else a plain box, which may be rounded,
// outlined and glowing. Its colour tints the picture or fills the box.
class Image final : public Visual {
public:
    // How an image with a fill amount below 1 is cut: from the left, from the bottom, or clockwise from the top.
    enum class Fill { Horizontal, Vertical, Radial };

    static void Describe(Fields<Image>& fields);

    const Sprite& GetSprite() const { return sprite; }
    void SetSprite(Sprite value) { sprite = std::move(value); }
    // Such as a render target. It goes before the sprite.
    TexturePtr GetTexture() const { return _texture || !target ? _texture : target->GetTexture(); }
    void SetTexture(TexturePtr value) { _texture = std::move(value); }

    // The width that the sprite needs at the rectangle's height, and the other way round. Zero without a sprite.
    Vec2 PreferredSize() const;

    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float amount) { fillAmount = Clamp01(amount); }

    // Whether touches stop here. An object with a pointer handler takes them anyway.
    bool BlocksTouches() const { return blocksTouches; }
    void SetBlocksTouches(bool value) { blocksTouches = value; }

private:
    void Validate() const override;
    void PaintIn(Painter& painter, const Area& area) const override;

    void PaintLayers(Painter& painter, const Area& area) const;

    Ref<RenderTarget> target;
    Sprite sprite;
    float slice = 0.0f;    // a border of the sprite, in its own units, that keeps its size while the middle stretches
    bool stretch = false;  // gives up the sprite's proportions to cover the rectangle
    std::vector<Color> gradient;  // [top, bottom]; multiplies the colour
    float radius = 0.0f;          // of the box's corners; a large one makes a pill or a disc
    float ring = 0.0f;            // above 0, the box is hollow, with a wall this thick
    float softness = 0.0f;        // blurs the box's edge over this distance, to each side
    float outline = 0.0f;
    Color outlineColor;
    float glow = 0.0f;  // how far a halo of the box's colour reaches
    Fill fill = Fill::Horizontal;
    float fillAmount = 1.0f;
    bool blocksTouches = false;
    TexturePtr _texture;
};

}  // namespace engine
