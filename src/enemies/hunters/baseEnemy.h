#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Rigidbody;
}

// Base of the enemies that hunt the player on foot. They face along their down axis, and need a Rigidbody.
class baseEnemy : public engine::Component {
public:
    static void Describe(engine::Fields<baseEnemy>& fields);

protected:
    enum class Step { Back = -1, None = 0, Forward = 1 };

    void OnFrame() override;

    // Turns to the target and takes this frame's step.
    virtual void moveToPlayer(Step state);
    virtual void rotToPlayer(engine::Vec3 fixPosition, float rotateSpeed);
    // In the play plane.
    virtual float calculateDist() const;

    engine::Rigidbody& Body() const;
    void DrawAreas(engine::Gizmos& gizmos) const;

    engine::Ref<engine::Object> target;  // the player, unless another is given
    float moveSpeed = 1.0f;
    float rotSpeed = 90.0f;     // degrees a second
    float triggerArea = 15.0f;  // it comes for a target nearer than this,
    float chargeArea = 8.0f;    // and attacks one nearer than this
    float avoidArea = 4.0f;
    bool showArea = false;

    engine::Vec2 direction{};  // to where it last turned
};
