#pragma once

#include "engine/scene/Component.h"

// Spins its object at a steady rate: saw blades, sweeping arms, ornaments.
class AutoRotate : public engine::Component {
public:
    static void Describe(engine::Fields<AutoRotate>& fields);

    engine::Vec3 speed{};  // degrees a second about the object's own axes

private:
    void OnStart() override;
    void OnFrame() override;

    bool counterClock = false;  // negates the speed
    // It starts at a random angle about the last of the axes chosen here.
    bool randomInStartX = false;
    bool randomInStartY = false;
    bool randomInStartZ = false;
    bool unscaledTime = false;
};
