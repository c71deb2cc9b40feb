/*
 * Drives one ring of a chain of hints. _isUsed decides whether the ring may still open its hint,
 * _isShowing whether it should go on pulsing, and _lastShow whether a pulse is still being drawn.
 * OpenHint shows the panel and then calls Hide, which marks this ring used and calls Show on the
 * next. OnFrame meanwhile plays the pulses in real time, so slow motion does not stretch them.
 */
#include "battle/tutorial/TechController.h"

#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"
#include "framework/App.h"
#include "framework/events/EventManager.h"
#include "framework/ui/UIManager.h"

using namespace engine;
using namespace Vexa;

void TechController::Describe(Fields<TechController>& fields) {
    using Self = TechController;
    fields.Add("_layer", &Self::_layer)
        .Add("_target", &Self::_target)
        .Add("_next", &Self::_next)
        .Add("_ringTrans", &Self::_ringTrans)
        .Add("_ringRender", &Self::_ringRender)
        .Add("_ringScale", &Self::_ringScale)
        .Add("_ringColor", &Self::_ringColor)
        .Add("_ringTransCurve", &Self::_ringTransCurve)
        .Add("_ringRenderCurve", &Self::_ringRenderCurve)
        .Add("_ringTime", &Self::_ringTime)
        .Add("_levelStartShow", &Self::_levelStartShow);
}

void TechController::OnCreate() {
    App::Event().Add(EventNames::Game::LevelStart, this, [this] {
        if (_levelStartShow && !_isUsed) OpenHint();
    });
    DrawRing(_ringScale.x, 0.0f);
    // A ring starts out used and so ignores contacts until Show is called; one that opens with the
    // level is made ready here.
    if (_levelStartShow) _isUsed = false;
}

void TechController::OnDestroy() {
    // The app may already be gone when the object is destroyed, so that is checked before the UI
    // is asked.
    if (App::IsInit() && App::UI().HasTechPanel()) App::UI().HideTechPanel();
}

void TechController::Show() {
    _isShowing = _lastShow = true;
    _isUsed = false;
}

void TechController::Hide() {
    _isShowing = false;
    _isUsed = true;
    if (_next) _next->Show();
}

void TechController::OnTriggerEnter(Collider& other) {
    if (!_isUsed && _layer.Contains(other.Owner().Layer())) OpenHint();
}

void TechController::OpenHint() {
    const Vec2 direction = Normalized(_target->Position2D() - Owner().Position2D());
    App::UI().ShowTechPanel("TechPanel", {}, PanelArgs(direction));
    // Marking the ring used keeps a later contact from opening the hint again, until Show makes it
    // ready.
    Hide();
}

void TechController::OnFrame() {
    if (!_lastShow) return;
    _ringTimer += Time::RealDelta();
    if (_ringTimer > _ringTime) {
        // Hide takes effect only here, at the end of a pulse, which lets the last one play out.
        // From the next frame on OnFrame returns at once.
        _lastShow = _isShowing;
        _ringTimer = _lastShow ? 0.0f : _ringTimer - _ringTime;
    }
    const float share = InverseLerp(0.0f, _ringTime, _ringTimer);
    // A ring that has stopped must not be left standing with the first glimmer of another pulse.
    DrawRing(LerpUnclamped(_ringScale.x, _ringScale.y, _ringTransCurve.Evaluate(share)),
             _lastShow ? _ringRenderCurve.Evaluate(share) : 0.0f);
}

void TechController::DrawRing(float scale, float alpha) {
    _ringTrans->SetLocalScale({scale, scale, 1.0f});
    _ringColor.a = alpha;
    _ringRender->SetColor(_ringColor);
}
