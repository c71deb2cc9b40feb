#pragma once

#include "engine/scene/Component.h"

// A zone in which the ball cannot be steered. It does nothing to a robot.
class CloseInput : public engine::Component {
private:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};
