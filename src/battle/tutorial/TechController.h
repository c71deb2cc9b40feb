#pragma once

#include "engine/core/Color.h"
#include "engine/core/Curve.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace engine {
class Renderer;
}

// A pulsing ring on a tutorial's floor, one of a chain. When the ball enters it, or for the first ring when the level
// starts, it opens the hint that shows which way to swipe, and the next ring takes over.
class TechController : public engine::Component {
public:
    static void Describe(engine::Fields<TechController>& fields);

    void Show();
    // It finishes its pulse, and shows the next ring.
    void Hide();

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnDestroy() override;

    void OpenHint();
    void DrawRing(float scale, float alpha);

    engine::LayerMask _layer;             // whose contact opens the hint
    engine::Ref<engine::Object> _target;  // the hint points here
    engine::Ref<TechController> _next;    // there may be none
    engine::Ref<engine::Object> _ringTrans;
    engine::Ref<engine::Renderer> _ringRender;
    engine::Vec2 _ringScale{1.0f, 1.0f};  // at the start and at the end of a pulse
    engine::Color _ringColor;
    // Over one pulse: the blend between the two scales, and the alpha.
    engine::Curve _ringTransCurve;
    engine::Curve _ringRenderCurve;
    float _ringTime = 2.0f;  // real seconds of one pulse
    bool _levelStartShow = false;

    bool _isUsed = true;
    bool _isShowing = false;
    bool _lastShow = false;  // a pulse is under way
    float _ringTimer = 0.0f;
};
