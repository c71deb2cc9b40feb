/*
 * Plays a timed distortion over the picture. Glitch rewinds the timer and enables the effect,
 * OnFrame turns the elapsed share into a strength through the curve, and Apply hands that strength
 * to the material.
 */
#include "level/effects/GlitchEffect.h"

#include "engine/content/Fields.h"
#include "engine/platform/Input.h"
#include "engine/render/Material.h"

using namespace engine;

void GlitchEffect::Describe(Fields<GlitchEffect>& fields) {
    fields.Add("mat", &GlitchEffect::mat)
        .Add("transTime", &GlitchEffect::transTime)
        .Add("transCurve", &GlitchEffect::transCurve);
}

void GlitchEffect::Glitch() {
    transTimer = 0.0f;
    SetEnabled(true);
}

void GlitchEffect::Apply(Blitter& blitter, const TexturePtr& source, const TexturePtr& destination) {
    mat->Values().SetFloat("_TransValue", transValue);
    blitter.Blit(source, destination, mat.Get());
}

void GlitchEffect::OnFrame() {
    if (Input::WasKeyPressed(Key::T)) Glitch();
    // The end is tested before the timer moves, so the curve's last value is kept until the
    // following frame. It also keeps a transTime of 0 out of the division below.
    if (transTimer >= transTime) {
        SetEnabled(false);
        return;
    }
    transTimer = MoveTowards(transTimer, transTime, Time::RealDelta());
    transValue = transCurve.Evaluate(transTimer / transTime);
}
