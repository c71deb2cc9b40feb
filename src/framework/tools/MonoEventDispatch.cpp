/*
 * Forwards contact callbacks to public events and passes on nothing but the other object. The
 * component's own collision and trigger callbacks raise the events whose names end in 2D, while
 * the IContacts3D callbacks raise those without the suffix. Describe registers the events of both
 * groups by name.
 */
#include "framework/tools/MonoEventDispatch.h"

#include "engine/content/Fields.h"
#include "engine/physics/Collision.h"

using namespace engine;

void MonoEventDispatch::Describe(Fields<MonoEventDispatch>& fields) {
    fields.Add("onCollisionEnter", &MonoEventDispatch::onCollisionEnter)
        .Add("onCollisionExit", &MonoEventDispatch::onCollisionExit)
        .Add("onCollisionStay", &MonoEventDispatch::onCollisionStay)
        .Add("onTriggerEnter", &MonoEventDispatch::onTriggerEnter)
        .Add("onTriggerExit", &MonoEventDispatch::onTriggerExit)
        .Add("onTriggerStay", &MonoEventDispatch::onTriggerStay)
        .Add("onCollisionEnter2D", &MonoEventDispatch::onCollisionEnter2D)
        .Add("onCollisionExit2D", &MonoEventDispatch::onCollisionExit2D)
        .Add("onCollisionStay2D", &MonoEventDispatch::onCollisionStay2D)
        .Add("onTriggerEnter2D", &MonoEventDispatch::onTriggerEnter2D)
        .Add("onTriggerExit2D", &MonoEventDispatch::onTriggerExit2D)
        .Add("onTriggerStay2D", &MonoEventDispatch::onTriggerStay2D);
}

// The plain callback belongs to the 2D side, so it must raise the suffixed event; its namesake is
// raised by OnCollision3D.
void MonoEventDispatch::OnCollisionEnter(const Collision& collision) {
    onCollisionEnter2D(collision.object);
}

void MonoEventDispatch::OnCollisionExit(const Collision& collision) {
    onCollisionExit2D(collision.object);
}

void MonoEventDispatch::OnCollisionStay(const Collision& collision) {
    onCollisionStay2D(collision.object);
}

// A trigger hands over a collider instead of a collision record, so the other object is the
// collider's owner.
void MonoEventDispatch::OnTriggerEnter(Collider& other) {
    onTriggerEnter2D(other.Owner());
}

void MonoEventDispatch::OnTriggerExit(Collider& other) {
    onTriggerExit2D(other.Owner());
}

void MonoEventDispatch::OnTriggerStay(Collider& other) {
    onTriggerStay2D(other.Owner());
}

// One callback carries the three phases, which are split here into one event each.
void MonoEventDispatch::OnCollision3D(Phase phase, Object& other) {
    switch (phase) {
        case Phase::Enter: onCollisionEnter(other); break;
        case Phase::Stay: onCollisionStay(other); break;
        case Phase::Exit: onCollisionExit(other); break;
    }
}

void MonoEventDispatch::OnTrigger3D(Phase phase, Object& other) {
    switch (phase) {
        case Phase::Enter: onTriggerEnter(other); break;
        case Phase::Stay: onTriggerStay(other); break;
        case Phase::Exit: onTriggerExit(other); break;
    }
}
