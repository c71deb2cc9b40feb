#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Changes what the colliders of its object do to the bodies that meet them.
class Effector : public Component {};

// Makes its object's colliders solid only on the side that the object's up axis points to. A body that comes from
// anywhere else passes right through, and nobody hears of it.
class OneWayEffector final : public Effector {
private:
    void OnEnable() override { ReshapeColliders(); }
    void OnDisable() override { ReshapeColliders(); }

    void ReshapeColliders();
};

// Pushes the bodies inside its object's trigger.
class AreaEffector final : public Effector {
public:
    static void Describe(Fields<AreaEffector>& fields);

    float ForceAngle() const { return forceAngle; }
    void SetForceAngle(float degrees) { forceAngle = degrees; }

private:
    void OnTriggerEnter(Collider& other) override { Push(other); }
    void OnTriggerStay(Collider& other) override { Push(other); }

    void Push(const Collider& other) const;

    float forceAngle = 0.0f;  // degrees anticlockwise from the world's x axis
    float force = 10.0f;
};

}  // namespace engine
