#pragma once

#include "engine/scene/Component.h"

// A level's goal. It reports every entry of the player; the battle decides whether that wins.
class PlayerArrivedTrigger : public engine::Component {
private:
    void OnTriggerEnter(engine::Collider& other) override;
};
