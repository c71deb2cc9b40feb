/*
 * Carries effector changes and forces to the colliders and bodies concerned.
 */
#include "engine/physics/Effectors.h"

#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

void OneWayEffector::ReshapeColliders() {
    // Reshape is protected, so the public OnFieldsChanged serves to reach it.
    for (const Ref<Collider>& collider : Owner().GetComponents<Collider>()) collider->OnFieldsChanged();
}

void AreaEffector::Describe(Fields<AreaEffector>& fields) {
    fields.Add("forceAngle", &AreaEffector::forceAngle).Add("force", &AreaEffector::force);
}

void AreaEffector::Push(const Collider& other) const {
    // Force 10 at 90 degrees pushes by 10 along the world's y axis. A collider without an enabled
    // body gets no push.
    if (const Ref<Rigidbody> body = other.Body()) body->AddForce(Rotated(Vec2(force, 0.0f), forceAngle));
}

}  // namespace engine
