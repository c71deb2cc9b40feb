#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
}

// Cross-fades two texts that wear the material "GlitchText": one tears away to one side as the other forms from the
// other side.
class GlitchTextTest : public engine::Component {
public:
    static void Describe(engine::Fields<GlitchTextTest>& fields);

private:
    void OnFrame() override;

    void Show(engine::Text& text, float share, float tear) const;

    float value = 0.0f;  // 0 shows only textA, and 1 only textB
    float strength = 0.0f;
    engine::Color glitchColor;
    float glitchColorIntensity = 2.5f;
    float colorNoiseSize = 9.0f;
    float colorNoiseSaturation = 0.6f;
    engine::Ref<engine::Text> textA;
    engine::Ref<engine::Text> textB;
};
