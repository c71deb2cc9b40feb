#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Animator;
}

// A terminal that comes alive a moment after its level is won.
class RobotConsole : public engine::Component {
public:
    static void Describe(engine::Fields<RobotConsole>& fields);

private:
    void OnCreate() override;
    void OnLevelEnd();
    void LightUp();

    engine::Ref<engine::Animator> _animator;
};
