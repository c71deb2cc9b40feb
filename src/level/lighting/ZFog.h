#pragma once

#include "engine/content/ClassInfo.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"

// The coloured fog below the play plane, which is part of every look. The hue of its light is the hue of the scene.
struct ZFog {
    static void Describe(engine::Fields<ZFog>& fields);

    // Hands it to every shader.
    void ApplyFog() const;

    engine::Vec3 FogDirection{};
    float ZFogLightPower = 1.0f;
    engine::Color ZFogLightColor;
    float ZFogLightIntensity = 1.0f;
    engine::Color ZFogColor;
    float ZFogIntensity = 1.0f;
    float FogStartDistance = 0.0f;
    float FogEndDistance = 10.0f;
    float FogPower = 1.0f;
};
