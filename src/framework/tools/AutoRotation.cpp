/*
 * Turns the object each frame by direction, speed and clock delta: 90 degrees at speed 2 for 0.5
 * seconds makes 90.
 */
#include "framework/tools/AutoRotation.h"

#include "engine/content/Fields.h"

using namespace engine;

namespace Vexa::Common {

void AutoRotation::Describe(Fields<AutoRotation>& fields) {
    fields.Add("_direction", &AutoRotation::_direction)
        .Add("_speed", &AutoRotation::_speed)
        .Add("_clock", &AutoRotation::_clock);
}

void AutoRotation::OnFrame() {
    Owner().Rotate(_direction * _speed * Time::Delta(_clock));
}

}  // namespace Vexa::Common
