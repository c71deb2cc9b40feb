#pragma once

#include "level/lighting/SceneLightSetting.h"
#include "level/lighting/WallGlow.h"

namespace engine {
class Light;
class ParticleSystem;
}  // namespace engine

// The lighting of the menu's scene. It blends from one profile to the next as the menu moves between its chapters and
// into the store.
class SceneLightingManager : public WallGlow {
public:
    static void Describe(engine::Fields<SceneLightingManager>& fields);

    // The one that was created last.
    static engine::Ref<SceneLightingManager> Instance() { return _instance; }

    // Blends from the look of this moment.
    void FadeTo(engine::Ref<SceneLightSettingProfile> profile);
    // Switches in the next frame.
    void TransTo(engine::Ref<SceneLightSettingProfile> profile);

    // The profile it has reached or is heading for.
    engine::Ref<SceneLightSettingProfile> Profile() const { return sceneLightSettingProfile; }

private:
    void OnCreate() override { _instance = this; }
    void OnStart() override;
    void OnFrame() override;

    void Apply() const;

    static inline engine::Ref<SceneLightingManager> _instance;

    engine::Ref<engine::Light> directionalLight;
    engine::Ref<engine::Light> pointLight;
    engine::Ref<SceneLightSettingProfile> sceneLightSettingProfile;
    engine::Ref<engine::ParticleSystem> darkParticleSystem;
    float lerpTime = 0.8f;

    SceneLightSetting startLightSetting;
    SceneLightSetting currentLightSetting;
    float lerpValue = 0.0f;
    bool lerping = false;
};
