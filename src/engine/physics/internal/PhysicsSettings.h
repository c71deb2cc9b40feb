/*
 * Holds the gravity and, for each layer, the mask of layers it touches.
 */
#pragma once

#include <array>

#include "engine/core/Math.h"
#include "engine/scene/Layers.h"

namespace engine {

// What content/physics.yaml says.
struct PhysicsSettings {
    static PhysicsSettings Load();

    Vec2 gravity{};
    std::array<LayerMask, kLayerCount> touches{};
};

}  // namespace engine
