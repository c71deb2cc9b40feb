#pragma once

#include "engine/scene/Event.h"

// Turns its object's contacts into events that content can tie calls to. Each passes on the other object.
class MonoEventDispatch : public engine::Component {
public:
    using ContactEvent = engine::Event<engine::Ref<engine::Object>>;

    static void Describe(engine::Fields<MonoEventDispatch>& fields);

    ContactEvent onCollisionEnter2D;
    ContactEvent onCollisionExit2D;
    ContactEvent onCollisionStay2D;
    ContactEvent onTriggerEnter2D;
    ContactEvent onTriggerExit2D;
    ContactEvent onTriggerStay2D;

private:
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
};
