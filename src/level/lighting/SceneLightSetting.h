#pragma once

#include "engine/content/Asset.h"
#include "level/lighting/ZFog.h"

// One look of the menu's scene: its two lights, its ambient light and its fog.
struct SceneLightSetting : ZFog {
    static void Describe(engine::Fields<SceneLightSetting>& fields);

    // The motes are those of `to` from the start.
    static SceneLightSetting Blend(const SceneLightSetting& from, const SceneLightSetting& to, float share);

    engine::Color lightColor;
    float lightIntensity = 0.0f;
    engine::Vec3 lightDirection{};  // Euler angles
    engine::Color pointLightColor;
    float pointLightIntensity = 0.0f;
    engine::Color ambientColor;
    bool emitParticle = false;  // the dark motes
};

// A look that content can name: a file in content/lighting/.
struct SceneLightSettingProfile : engine::Asset {
    static constexpr std::string_view kFolder = "lighting";
    static void Describe(engine::Fields<SceneLightSettingProfile>& fields);

    SceneLightSetting lightSettings;
};
