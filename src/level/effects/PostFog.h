/*
 * Draws the source to the destination through one material in a single pass, with no state of its
 * own between frames.
 */
#pragma once

#include "engine/render/ImageEffect.h"

// Passes a camera's picture through a fog material.
class PostFog : public engine::ImageEffect {
public:
    static void Describe(engine::Fields<PostFog>& fields);

    void Apply(engine::Blitter& blitter, const engine::TexturePtr& source,
               const engine::TexturePtr& destination) override {
        blitter.Blit(source, destination, mat.Get());
    }

private:
    // Set through Describe and shared with whatever else refers to the same material.
    engine::Ref<engine::Material> mat;
};
