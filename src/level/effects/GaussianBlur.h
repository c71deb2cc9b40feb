#pragma once

#include "level/effects/PostEffectsBase.h"

// How strongly a picture is blurred.
struct BlurSettings {
    static void Describe(engine::Fields<BlurSettings>& fields);

    int iterations = 3;
    float blurSpread = 0.6f;  // how much further each round reaches, in pixels
    int downSample = 2;       // the picture is blurred this many times smaller
};

// Blurs a camera's picture. Without a shader it leaves the picture as it is.
class GaussianBlur : public PostEffectsBase, public BlurSettings {
public:
    static void Describe(engine::Fields<GaussianBlur>& fields);

    void SetShader(std::string name) { gaussianBlurShader = std::move(name); }

    void Apply(engine::Blitter& blitter, const engine::TexturePtr& source,
               const engine::TexturePtr& destination) override;

private:
    std::string gaussianBlurShader;
    std::unique_ptr<engine::Material> gaussianBlurMaterial;
};
