#pragma once

#include "engine/scene/Component.h"

// The plainest projectile: it flies straight, touches nothing, and switches itself off after a while.
class baseBullet : public engine::Component {
public:
    static void Describe(engine::Fields<baseBullet>& fields);

    void Disable();

private:
    void OnFrame() override;

    float existTime = 2.0f;  // seconds
    float speed = 2.0f;      // multiplies the velocity
    engine::Vec2 velocity{};

    float existTimeRecorder = 0.0f;
};
