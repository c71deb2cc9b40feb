#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Cuts off the picture and the touches of the object, and of all below it, at the edges of its rectangle.
class Mask final : public Component {};

}  // namespace engine
