#pragma once

#include "engine/scene/Component.h"

namespace Vexa::Common {

// Keeps its object turning about its own axes.
class AutoRotation : public engine::Component {
public:
    static void Describe(engine::Fields<AutoRotation>& fields);

private:
    void OnFrame() override;

    engine::Vec3 _direction{1.0f};  // degrees a second about each axis
    float _speed = 1.0f;            // a factor on all three
    engine::Clock _clock = engine::Clock::Game;
};

}  // namespace Vexa::Common
