#pragma once

#include "engine/scene/Event.h"
#include "framework/tools/IContacts3D.h"

// Turns its object's contacts into events that content can tie calls to. Each passes on the other object.
class MonoEventDispatch : public engine::Component, public IContacts3D {
public:
    using ContactEvent = engine::Event<engine::Ref<engine::Object>>;

    static void Describe(engine::Fields<MonoEventDispatch>& fields);

    // Those without 2D in their names are for the 3D physics.
    ContactEvent onCollisionEnter;
    ContactEvent onCollisionExit;
    ContactEvent onCollisionStay;
    ContactEvent onTriggerEnter;
    ContactEvent onTriggerExit;
    ContactEvent onTriggerStay;
    ContactEvent onCollisionEnter2D;
    ContactEvent onCollisionExit2D;
    ContactEvent onCollisionStay2D;
    ContactEvent onTriggerEnter2D;
    ContactEvent onTriggerExit2D;
    ContactEvent onTriggerStay2D;

private:
    void OnCollision3D(Phase phase, engine::Object& other) override;
    void OnTrigger3D(Phase phase, engine::Object& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
};
