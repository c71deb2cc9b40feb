#pragma once

#include "engine/scene/Component.h"

// Draws the spin with which an enemy's wreck would tumble. It turns nothing itself.
class EnemyDeadRotate : public engine::Component {
public:
    static void Describe(engine::Fields<EnemyDeadRotate>& fields);

    // Degrees a second about each axis.
    engine::Vec3 RotateVelocity() const { return rotateVelocity; }

private:
    void OnStart() override;

    float minRotateSpeed = 0.0f;
    float maxRotateSpeed = 0.0f;

    engine::Vec3 rotateVelocity{};
};
