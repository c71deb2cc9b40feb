/*
 * Turns presses into a sinking motion and clicks into Use(). Pointer events only choose a target
 * depth; one tween moves _pressDepth there, and DrawScale() follows from it.
 */
#include "engine/ui/Control.h"

#include "engine/content/Fields.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {
constexpr float kSinkSeconds = 0.06f;
constexpr float kRiseSeconds = 0.15f;
}  // namespace

void Control::Describe(Fields<Control>& fields) {
    fields.Add("interactable", &Control::interactable)
        .Add("pressedScale", &Control::pressedScale)
        .Method("SetInteractable", &Control::SetInteractable);
}

// The tween goes first, or it could write a depth over the reset. A control disabled while pressed
// thus comes back at rest.
void Control::OnDisable() {
    _sinking.Kill();
    _pressDepth = 0.0f;
}

void Control::OnPointerDown(const Pointer&) {
    if (interactable) SinkTo(1.0f, kSinkSeconds);
}

void Control::OnPointerClick(const Pointer&) {
    if (!interactable) return;
    if (const Ref<Canvas> canvas = Owner().GetComponentInParents<Canvas>()) canvas->onWidgetUsed();
    Use();
}

void Control::Release() {
    SinkTo(0.0f, kRiseSeconds);
}

// Starts from the present depth, so a release halfway through a press rises from there without a
// jump.
void Control::SinkTo(float depth, float seconds) {
    _sinking.Kill();
    _sinking = tween::Between(*this, _pressDepth, depth, seconds, [this](float value) { _pressDepth = value; });
}

}  // namespace engine
