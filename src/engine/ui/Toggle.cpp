/*
 * Switches a toggle, shows its state and leaves at most one toggle on in a group. Taps and both
 * setters meet in Change, which stores the state and shows it, then switches the others off, and
 * runs this toggle's own onChange last. Handlers may call back into a toggle on the way, so the
 * state is looked at again before going on.
 */
#include "engine/ui/Toggle.h"

#include "engine/content/Fields.h"

namespace engine {

namespace {

constexpr float kSlideSeconds = 0.15f;

Ref<ToggleGroup> GroupOf(const Toggle& toggle) {
    return toggle.Owner().GetComponentInParents<ToggleGroup>();
}

}  // namespace

void Toggle::Describe(Fields<Toggle>& fields) {
    fields.Inherit<Control>()
        .Add("isOn", &Toggle::isOn)
        .Add("whenOn", &Toggle::whenOn)
        .Add("whenOff", &Toggle::whenOff)
        .Add("knob", &Toggle::knob)
        .Add("knobTravel", &Toggle::knobTravel)
        .Add("onChange", &Toggle::onChange)
        .Method("SetOn", &Toggle::SetOn);
}

void Toggle::SetOn(bool on) {
    Change(on, true);
}

void Toggle::SetOnSilently(bool on) {
    Change(on, false);
}

void Toggle::OnEnable() {
    ShowState(false);
}

void Toggle::Use() {
    SetOn(!isOn || GroupOf(*this));
}

void Toggle::Change(bool on, bool notify) {
    if (on == isOn) return;
    isOn = on;
    ShowState(notify && IsRunning());

    if (const Ref<ToggleGroup> group = GroupOf(*this); group && on) {
        for (const Ref<Toggle>& other : group->Owner().GetComponentsInChildren<Toggle>(Search::IncludeInactive)) {
            if (!isOn) return;  // A handler has chosen another toggle.
            // The nested call has `on` false, so it never enters this loop itself.
            if (other && other != this && GroupOf(*other) == group) other->Change(false, notify);
        }
    }
    // If a handler has flipped this toggle back meanwhile, the outdated value is not announced.
    if (notify && isOn == on) onChange(on);
}

void Toggle::ShowState(bool animate) {
    for (const Ref<Object>& object : whenOn) object->SetActive(isOn);
    for (const Ref<Object>& object : whenOff) object->SetActive(!isOn);
    if (!knob) return;

    const float x = isOn ? knobTravel : -knobTravel;
    tween::Kill(*knob);
    const Tween slide = tween::LocalMove(*knob, tween::Axis::X, x, kSlideSeconds);
    if (!animate) slide.Complete();
}

}  // namespace engine
