#pragma once

#include "engine/core/Ref.h"
#include "engine/time/Routine.h"

namespace engine {
class Text;
}

// The big figure of a countdown, which dissolves and forms again as the next one. Its label needs the material
// "Digit". The panel that owns it runs its routines.
class CountdownDigit {
public:
    CountdownDigit() = default;
    // `seconds` is how long a figure takes to form, and to dissolve.
    CountdownDigit(engine::Ref<engine::Text> label, float seconds) : _label(label), _seconds(seconds) {}

    engine::Routine Change(int value);
    engine::Routine Exit();

private:
    engine::Routine Dissolve(float from, float to);

    engine::Ref<engine::Text> _label;
    float _seconds = 0.0f;
    bool isStart = false;  // a figure has been shown
};
