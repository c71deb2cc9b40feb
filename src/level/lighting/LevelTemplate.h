#pragma once

#include "engine/core/Color.h"
#include "level/lighting/WallGlow.h"

// The look of a level: its ambient light and its fog, and a ripple wherever the ball hits or an enemy dies.
class LevelTemplate : public WallGlow {
public:
    static void Describe(engine::Fields<LevelTemplate>& fields);

private:
    void OnEnable() override;
    void OnDisable() override;

    void Listen();
    void HitAtPlayer();

    engine::Color ambinentColor;
    float ambinentColorIntensity = 1.0f;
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
