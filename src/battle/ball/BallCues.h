#pragma once

#include "engine/scene/Event.h"

// Lets the ball's template answer what the ball does with sounds and sparks, and makes each bounce felt in the camera.
class BallCues : public engine::Component {
public:
    static void Describe(engine::Fields<BallCues>& fields);

    engine::Event<> onLaunch;  // the player has sent it a new way
    engine::Event<> onFall;

private:
    void OnCreate() override;
};
