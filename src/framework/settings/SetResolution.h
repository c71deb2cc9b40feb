#pragma once

#include "engine/scene/Component.h"

// Has the scene drawn at a fixed width, in the window's proportions.
class SetResolution : public engine::Component {
public:
    static void Describe(engine::Fields<SetResolution>& fields);
    static void Apply(int width);

private:
    void OnCreate() override { Apply(resolutionX); }

    int resolutionX = 720;  // pixels
};
