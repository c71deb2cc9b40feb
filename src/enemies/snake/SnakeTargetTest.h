#pragma once

#include "engine/scene/Component.h"

// Sets the snake on its object after the player, as soon as there is one.
class SnakeTargetTest : public engine::Component {
private:
    void OnFrame() override;
};
