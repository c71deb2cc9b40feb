#pragma once

#include "engine/core/Math.h"

namespace Vexa {

// The camera through which the player steers: it knows where "up on the screen" leads in the level.
class ISteeringView {
public:
    virtual ~ISteeringView() = default;

    // Carries a direction of the stick onto the play plane, keeping its length.
    virtual engine::Vec2 TransformDirection(engine::Vec2 direction) const = 0;
};

}  // namespace Vexa
