#pragma once

#include "engine/core/Curve.h"
#include "engine/render/ImageEffect.h"

// A moment of torn picture that covers a change of view. It runs on real time and switches itself off.
class GlitchEffect : public engine::ImageEffect {
public:
    static void Describe(engine::Fields<GlitchEffect>& fields);

    // The one that was created last.
    static engine::Ref<GlitchEffect> Inst() { return inst_; }

    // Starts over if it is playing.
    void Glitch();

    void Apply(engine::Blitter& blitter, const engine::TexturePtr& source,
               const engine::TexturePtr& destination) override;

private:
    void OnCreate() override { inst_ = this; }
    void OnFrame() override;

    static inline engine::Ref<GlitchEffect> inst_;

    engine::Ref<engine::Material> mat;
    float transTime = 0.8f;
    engine::Curve transCurve;  // the strength over the share of the time

    float transTimer = 0.0f;
    float transValue = 0.0f;
};
