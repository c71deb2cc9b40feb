#pragma once

#include "engine/scene/Component.h"

// The pattern on every floor while this is enabled; shaders/Floor.glsl says what the numbers do.
class FloorPattern : public engine::Component {
public:
    static void Describe(engine::Fields<FloorPattern>& fields);

private:
    void OnEnable() override { SwapWithGlobals(); }
    void OnDisable() override { SwapWithGlobals(); }

    void SwapWithGlobals();

    engine::Vec4 axes{};
    engine::Vec3 lines{};
};
