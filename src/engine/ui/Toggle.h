#pragma once

#include "engine/ui/Control.h"

namespace engine {

// A control that is on or off, and changes when tapped.
class Toggle final : public Control {
public:
    static void Describe(Fields<Toggle>& fields);

    bool IsOn() const { return isOn; }
    // A change runs onChange, just as a tap does. In a group, the toggle that goes off is told first.
    void SetOn(bool on);
    void SetOnSilently(bool on);

    Event<bool> onChange;

private:
    void OnEnable() override;
    void Use() override;

    void Change(bool on, bool notify);
    void ShowState(bool animate);

    bool isOn = false;
    std::vector<Ref<Object>> whenOn;  // active only while the toggle is on
    std::vector<Ref<Object>> whenOff;
    Ref<Object> knob;  // slides to `knobTravel` right of the pivot when on, and as far left when off
    float knobTravel = 0.0f;
};

// Of the toggles below this object at most one is on, and a tap does not switch that one off.
class ToggleGroup final : public Component {};

}  // namespace engine
