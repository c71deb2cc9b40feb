/*
 * Blurs a picture by drawing it into a smaller texture, running pairs of vertical and horizontal
 * passes there, and drawing the result to the destination. The settings come from BlurSettings,
 * and the material is kept from one call to the next.
 */
#include "level/effects/GaussianBlur.h"

#include "engine/content/Fields.h"

using namespace engine;

namespace {

constexpr int kVerticalPass = 0;
constexpr int kHorizontalPass = 1;

}  // namespace

void BlurSettings::Describe(Fields<BlurSettings>& fields) {
    fields.Add("iterations", &BlurSettings::iterations)
        .Add("blurSpread", &BlurSettings::blurSpread)
        .Add("downSample", &BlurSettings::downSample);
}

void GaussianBlur::Describe(Fields<GaussianBlur>& fields) {
    fields.Inherit<BlurSettings>().Add("gaussianBlurShader", &GaussianBlur::gaussianBlurShader);
}

void GaussianBlur::Apply(Blitter& blitter, const TexturePtr& source, const TexturePtr& destination) {
    // Ownership goes into the call and comes back with the result, which is null if the shader
    // cannot be found.
    gaussianBlurMaterial = CheckShaderAndCreateMaterial(gaussianBlurShader, std::move(gaussianBlurMaterial));
    if (!gaussianBlurMaterial) {
        blitter.Blit(source, destination);
        return;
    }

    // Both limits guard the size: a downSample of 0 counts as 1, and a tiny source still gives at
    // least one pixel each way.
    const Vec2i size = glm::max(source->Size() / std::max(downSample, 1), 1);
    const TexturePtr picture = blitter.Temporary(size);
    const TexturePtr halfDone = blitter.Temporary(size);
    blitter.Blit(source, picture);
    for (int round = 0; round < iterations; ++round) {
        // With a spread of 0.6, three rounds use sizes 1.0, 1.6 and 2.2.
        gaussianBlurMaterial->Values().SetFloat("_BlurSize", 1.0f + static_cast<float>(round) * blurSpread);
        blitter.Blit(picture, halfDone, gaussianBlurMaterial.get(), kVerticalPass);
        // The second pass writes back to picture, so each round starts from the last one's result
        // and the final copy is right for any number of rounds.
        blitter.Blit(halfDone, picture, gaussianBlurMaterial.get(), kHorizontalPass);
    }
    blitter.Blit(picture, destination);
}
