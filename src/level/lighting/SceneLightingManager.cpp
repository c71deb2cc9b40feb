/*
 * Fades the scene between looks. FadeTo records where the fade starts, OnFrame advances
 * `lerpValue` and blends towards the profile, and Apply passes the result to the graphics globals,
 * both lights and the particles. OnStart applies the first profile at once.
 */
#include "level/lighting/SceneLightingManager.h"

#include "engine/content/Fields.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/effects/ParticleSystem.h"

using namespace engine;

namespace {

void Shine(Light& light, Color color, float intensity) {
    light.SetEnabled(intensity > 0.0f);
    light.SetColor(color);
    light.SetIntensity(intensity);
}

}  // namespace

void SceneLightingManager::Describe(Fields<SceneLightingManager>& fields) {
    fields.Inherit<WallGlow>()
        .Add("directionalLight", &SceneLightingManager::directionalLight)
        .Add("pointLight", &SceneLightingManager::pointLight)
        .Add("sceneLightSettingProfile", &SceneLightingManager::sceneLightSettingProfile)
        .Add("darkParticleSystem", &SceneLightingManager::darkParticleSystem)
        .Add("lerpTime", &SceneLightingManager::lerpTime);
}

void SceneLightingManager::FadeTo(Ref<SceneLightSettingProfile> profile) {
    sceneLightSettingProfile = profile;
    // Starts from the present mix, so a fade that interrupts another goes on without a jump.
    startLightSetting = currentLightSetting;
    lerpValue = 0.0f;
    lerping = true;
}

void SceneLightingManager::TransTo(Ref<SceneLightSettingProfile> profile) {
    FadeTo(profile);
    // `lerping` is still true, so the next OnFrame clamps to 1, applies the full look and stops.
    lerpValue = 1.0f;
}

void SceneLightingManager::OnStart() {
    startLightSetting = currentLightSetting = sceneLightSettingProfile->lightSettings;
    Apply();
}

void SceneLightingManager::OnFrame() {
    if (lerping) {
        // A frame of 0.016 s with a lerpTime of 0.8 adds 0.02. A lerpTime of zero finishes at once
        // instead of dividing by it.
        lerpValue = lerpTime > 0.0f ? Clamp01(lerpValue + Time::Delta() / lerpTime) : 1.0f;
        lerping = lerpValue < 1.0f;
        currentLightSetting =
            SceneLightSetting::Blend(startLightSetting, sceneLightSettingProfile->lightSettings, lerpValue);
        Apply();
    }
    // The override replaces the base's, so the ripple would stand still without this call.
    WallGlow::OnFrame();
}

void SceneLightingManager::Apply() const {
    const SceneLightSetting& look = currentLightSetting;
    Graphics::SetAmbient(look.ambientColor);
    look.ApplyFog();

    Shine(*directionalLight, look.lightColor, look.lightIntensity);
    directionalLight->Owner().SetEuler(look.lightDirection);
    Shine(*pointLight, look.pointLightColor, look.pointLightIntensity);

    // Apply runs in each frame of a fade, so the particles are only touched when their state has
    // to change.
    if (look.emitParticle == darkParticleSystem->IsEmitting()) return;
    if (look.emitParticle) {
        darkParticleSystem->Play();
    } else {
        darkParticleSystem->Stop();
    }
}
