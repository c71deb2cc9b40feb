/*
 * Drives the shader values of two overlapping texts from one value. Each frame textA gets the
 * remaining share and textB the value itself, with opposite strengths so that they tear in
 * opposite directions.
 */
#include "level/effects/GlitchTextTest.h"

#include "engine/content/Fields.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

constexpr float kLateStart = 0.3f;  // keeps the two texts from being half there at once

}  // namespace

void GlitchTextTest::Describe(Fields<GlitchTextTest>& fields) {
    fields.Add("value", &GlitchTextTest::value)
        .Add("strength", &GlitchTextTest::strength)
        .Add("glitchColor", &GlitchTextTest::glitchColor)
        .Add("glitchColorIntensity", &GlitchTextTest::glitchColorIntensity)
        .Add("colorNoiseSize", &GlitchTextTest::colorNoiseSize)
        .Add("colorNoiseSaturation", &GlitchTextTest::colorNoiseSaturation)
        .Add("textA", &GlitchTextTest::textA)
        .Add("textB", &GlitchTextTest::textB);
}

void GlitchTextTest::OnFrame() {
    // Both texts are needed; with one missing, neither is touched.
    if (!textA || !textB) return;
    Show(*textA, 1.0f - value, strength);
    Show(*textB, value, -strength);
}

void GlitchTextTest::Show(Text& text, float share, float tear) const {
    ShaderValues& values = text.Values();
    values.SetColor("_GlitchColor", glitchColor * glitchColorIntensity);
    values.SetFloat("_NoiseSize", colorNoiseSize);
    values.SetFloat("_NoiseSaturation", colorNoiseSaturation);
    // A share up to about 0.23 gives 0. At value 0.2, textB gets 0.26 - 0.3, clamped to 0, while
    // textA gets 0.8 * 1.3 - 0.3 = 0.74. At 0.5 both get 0.35.
    values.SetFloat("_TransValue", Clamp01(share * (1.0f + kLateStart) - kLateStart));
    values.SetFloat("_Strength", tear);
}
