#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace engine {

// What an image effect works with while its camera's picture is being finished.
class Blitter {
public:
    // A target that is the caller's for as long as it holds on to it.
    virtual TexturePtr Temporary(Vec2i size) = 0;
    // Fills `to` with `from`, through the material if there is one. Its shader sees `from` as _MainTex and `pass` as
    // the macro PASS; shaders/include/Effect.glsl gives it the camera's depth.
    virtual void Blit(const TexturePtr& from, const TexturePtr& to, const Material* material = nullptr,
                      int pass = 0) = 0;

protected:
    ~Blitter() = default;
};

// Base of the components that change a camera's finished picture. Those that are enabled on the camera's object work
// in the order in which they were added, after the bloom. Frames may go undrawn, so Apply must change nothing that
// the game can observe.
class ImageEffect : public Component {
public:
    virtual void Apply(Blitter& blitter, const TexturePtr& source, const TexturePtr& destination) = 0;
};

}  // namespace engine
