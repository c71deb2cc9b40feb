#pragma once

#include "engine/core/Math.h"

namespace Vexa::Tool::MathUtils {

// The turn in the play plane that points an object's up axis along `lookDirection`. No direction at all points down.
inline engine::Quat LookRotation2D(engine::Vec2 lookDirection) {
    return engine::Facing(lookDirection == engine::Vec2(0.0f) ? engine::Vec2(0.0f, -1.0f) : lookDirection);
}

}  // namespace Vexa::Tool::MathUtils
