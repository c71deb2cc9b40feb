#pragma once

#include "level/lighting/WallGlow.h"
#include "level/lighting/ZFog.h"

// The look of a level: its ambient light and its fog, and a ripple wherever the ball hits or an enemy dies.
class LevelTemplate : public WallGlow, public ZFog {
public:
    static void Describe(engine::Fields<LevelTemplate>& fields);

private:
    void OnEnable() override;
    void OnDisable() override;

    void Listen();
    void HitAtPlayer();

    engine::Color ambinentColor;
    float ambinentColorIntensity = 1.0f;
};
