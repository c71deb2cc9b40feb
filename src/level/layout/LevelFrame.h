#pragma once

#include "engine/scene/Component.h"

// Keeps a level framed: fits the FollowLimits beside it to the level's floors and outer walls, so that the camera
// rests on a room that it can show whole, and travels along one that it cannot.
class LevelFrame : public engine::Component {
public:
    static void Describe(engine::Fields<LevelFrame>& fields);

private:
    void OnCreate() override;

    engine::Vec2 view{};  // the largest room that is seen whole
    engine::Vec2 sway{};  // how far the camera follows the player even there
};
