#pragma once

#include "engine/scene/Component.h"

// Has the scene drawn at a fixed width, in the window's proportions; in a landscape window the height is fixed.
class SetResolution : public engine::Component {
public:
    static void Describe(engine::Fields<SetResolution>& fields);

private:
    void OnCreate() override;

    int resolutionX = 720;  // pixels across a portrait window
};
