#pragma once

#include <span>

#include "engine/render/effects/Effect.h"

namespace engine {

// The values are those that content/shaders/Effect.glsl knows them by.
enum class RibbonLook { Solid = 10, Soft, Beam, Dashed, Dotted, Arrows };

// Base of lines and trails: a band that faces the camera, and whose width and colour change along its length.
class Ribbon : public Effect {
public:
    static void Describe(Fields<Ribbon>& fields);

    // In world units, or in reference pixels below a canvas.
    float Width() const { return width; }
    void SetWidth(float value) { width = value; }
    using Effect::SetColors;

protected:
    // `path` is in the world. A path that ends where it starts is drawn as a closed loop.
    void AppendBand(std::span<const Vec3> path, const EffectView& view, std::vector<Vertex>& vertices) const;

private:
    class Band;

    void Validate() const override;

    RibbonLook look = RibbonLook::Soft;
    float width = 0.1f;
    Curve taper;           // multiplies the width along the length
    float spacing = 0.5f;  // from one dash, dot or arrow to the next
    float scroll = 0.0f;   // how far they march in a second
};

}  // namespace engine
