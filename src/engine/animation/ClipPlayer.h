#pragma once

#include "engine/scene/Component.h"
#include "engine/time/Time.h"

namespace engine {

// Base of the components that play clips. They move on once a frame, after the tweens and before the late callbacks.
class ClipPlayer : public Component {
public:
    static void Describe(Fields<ClipPlayer>& fields);

    float Speed() const { return speed; }
    // Clips do not run backwards: a speed below 0 counts as 0.
    void SetSpeed(float newSpeed) { speed = newSpeed; }
    void SetClock(Clock newClock) { clock = newClock; }

private:
    friend class ClipPlayers;

    void OnCreate() final;
    virtual void Advance(float seconds) = 0;

    Clock clock = Clock::Game;
    float speed = 1.0f;
};

}  // namespace engine
