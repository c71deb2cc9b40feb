/*
 * Holds an axis value and dates each press and release by frame, so that readers compare frames
 * and nothing needs resetting.
 */
#include "framework/input/VirtualControls.h"

#include "engine/core/Math.h"
#include "engine/time/Time.h"

using namespace engine;

namespace Vexa::Input {

float VirtualAxis::Value() const {
    return std::abs(_value) < _deadZoom ? 0.0f : _value;
}

float VirtualAxis::ValueRaw() const {
    return Value() == 0.0f ? 0.0f : Sign(_value);
}

void VirtualButton::Pressed() {
    // Repeats while held must not renew the frame, or each would read as a new touch.
    if (_pressed) return;
    _pressed = true;
    _lastPressedFrame = Time::Frame();
}

void VirtualButton::Released() {
    _pressed = false;
    _releasedFrame = Time::Frame();
}

bool VirtualButton::GetButtonDown() const {
    // A press in frame 10 shows in frame 11 only.
    return _lastPressedFrame == Time::Frame() - 1;
}

bool VirtualButton::GetButtonUp() const {
    return _releasedFrame == Time::Frame() - 1;
}

}  // namespace Vexa::Input
