#pragma once

#include "engine/scene/Component.h"

// Makes a floor's edge solid while the player is off the ground, so that a falling ball bounces off the cliff.
class GroundController : public engine::Component {
private:
    void OnCreate() override;
    void OnRoleGroundState(bool isOnGround);
};
