#pragma once

#include "engine/scene/Component.h"

// Puts the stick on screen in a scene that has no battle to do so.
class ShowStick : public engine::Component {
    void OnEnable() override;
    void OnDisable() override;
};
