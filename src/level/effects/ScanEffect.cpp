/*
 * Sweeps a radius outwards in a material over a set time. StartFadeIn sets the centre and rewinds
 * the timer, OnFrame moves the radius, and Apply draws with the material.
 */
#include "level/effects/ScanEffect.h"

#include "engine/content/Fields.h"
#include "engine/render/Material.h"

using namespace engine;

void ScanEffect::Describe(Fields<ScanEffect>& fields) {
    fields.Add("mat", &ScanEffect::mat)
        .Add("fadeTime", &ScanEffect::fadeTime)
        .Add("fadeStartDistance", &ScanEffect::fadeStartDistance)
        .Add("fadeEndDistance", &ScanEffect::fadeEndDistance);
}

void ScanEffect::SetMaterial(Ref<Material> material) {
    mat = material;
    // The radius lives in the material, so a newly given one has to be set to the start distance.
    SetRadius(fadeStartDistance);
}

void ScanEffect::StartFadeIn(Vec3 fadeCenter) {
    actived = true;
    fadeTimer = 0.0f;
    mat->Values().SetVector("_CenterPosition", fadeCenter);
    SetEnabled(true);
}

void ScanEffect::Apply(Blitter& blitter, const TexturePtr& source, const TexturePtr& destination) {
    blitter.Blit(source, destination, mat.Get());
}

void ScanEffect::OnFrame() {
    // Until the first start the effect neither advances nor switches itself off.
    if (!actived) return;
    if (fadeTimer >= fadeTime) {
        SetEnabled(false);
        return;
    }
    fadeTimer = MoveTowards(fadeTimer, fadeTime, Time::RealDelta());
    // With the default fields, 0.5 seconds in gives a radius of 10. The test above keeps a
    // fadeTime of 0 out of this division.
    SetRadius(Lerp(fadeStartDistance, fadeEndDistance, fadeTimer / fadeTime));
}

void ScanEffect::SetRadius(float radius) {
    mat->Values().SetFloat("_Radius", radius);
}
