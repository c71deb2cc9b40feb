#pragma once

#include "engine/scene/Component.h"

// An area of bullet time: while the ball is inside, the world is slow and the ball is not.
class HappniessRoom : public engine::Component {
private:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};
