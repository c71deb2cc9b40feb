#pragma once

#include "engine/render/ImageEffect.h"

// The ring of light that sweeps outwards over a level as it starts. It runs on real time and switches itself off.
class ScanEffect : public engine::ImageEffect {
public:
    static void Describe(engine::Fields<ScanEffect>& fields);

    void SetMaterial(engine::Ref<engine::Material> material);
    void StartFadeIn(engine::Vec3 fadeCenter);

    void Apply(engine::Blitter& blitter, const engine::TexturePtr& source,
               const engine::TexturePtr& destination) override;

private:
    void OnCreate() override { SetRadius(fadeStartDistance); }
    void OnFrame() override;

    void SetRadius(float radius);

    engine::Ref<engine::Material> mat;
    float fadeTime = 1.0f;
    float fadeStartDistance = 0.0f;
    float fadeEndDistance = 20.0f;

    float fadeTimer = 0.0f;
    bool actived = false;
};
