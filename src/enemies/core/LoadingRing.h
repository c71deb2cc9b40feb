#pragma once

#include "engine/scene/Object.h"

namespace engine {
class Renderer;
}

// The gauge round an enemy that fills as its next attack comes nearer. Until it is made, it ignores every call.
class LoadingRing {
public:
    // Replaces the ring with an empty one below `holder`. At `scale` 1 it fits an enemy of radius 0.6.
    void Make(engine::Object& holder, float scale, const char* name = "LoadingRing");
    void Destroy();

    // Shows how much of `whole` has been reached.
    void Show(float reached, float whole) const;
    // Starts the gauge where `guide` points.
    void AlignWith(const engine::Object& guide) const;

private:
    engine::Ref<engine::Renderer> _renderer;
};
