#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

// The coloured fog below the play plane, as every shader reads it. The hue of its light is the hue of the scene.
struct ZFog {
    engine::Color color;
    engine::Color lightColor;
    float power = 1.0f;
    float lightPower = 1.0f;
    float startDistance = 0.0f;
    float endDistance = 0.0f;
    engine::Vec3 direction{};

    void Apply() const;
};
