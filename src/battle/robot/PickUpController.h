#pragma once

#include "engine/scene/Component.h"

// A trigger that hands something over to the first thing that touches it, and is then gone. What it hands over
// must not be one of its own children.
class PickUpController : public engine::Component {
public:
    static void Describe(engine::Fields<PickUpController>& fields);

private:
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Ref<engine::Object> _pick;  // carries an IPickUp
};
