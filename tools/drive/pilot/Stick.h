#pragma once

#include "engine/core/Math.h"

namespace drive {

class Driver;

// The pilot's thumb on the joystick. Directions are the level's, whichever way the camera looks at it.
class Stick {
public:
    explicit Stick(Driver& driver) : _driver(driver) {}

    // Whether a finger put down now would land on the stick.
    bool IsInReach() const;

    // Each runs the frames that the game needs to notice. Zero holds the stick in its middle.
    void Hold(engine::Vec2 direction);
    void LetGo();

private:
    Driver& _driver;
    engine::Vec2 _anchor{};  // where the finger landed
};

}  // namespace drive
