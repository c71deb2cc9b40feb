#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Rigidbody;
}

// A ball that goes exactly as the stick says, and stops when it is let go.
class BallTest : public engine::Component {
public:
    static void Describe(engine::Fields<BallTest>& fields);

private:
    void OnCreate() override;
    void OnFrame() override;

    float _speed = 0.0f;
    engine::Ref<engine::Rigidbody> _rigid;
};
