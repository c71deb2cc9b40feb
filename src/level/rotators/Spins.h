// Small ways of turning: a sway, a roll, and a brake on a spinning body.
#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Rigidbody;
}

// Sways its object about the way it was placed, in real time.
class RandomRotate : public engine::Component {
public:
    static void Describe(engine::Fields<RandomRotate>& fields);

private:
    void Validate() const override;
    void OnStart() override { startRotation = Owner().Rotation(); }
    void OnFrame() override;

    engine::Vec3 angle{};     // degrees to either side
    float rotateTime = 1.0f;  // seconds for each radian of the swing

    engine::Quat startRotation = engine::kNoRotation;
    float timer = 0.0f;
};

// Rolls a model over the floor as a body moves.
class Rotate : public engine::Component {
public:
    static void Describe(engine::Fields<Rotate>& fields);

private:
    void OnFrame() override;

    engine::Ref<engine::Rigidbody> rb2D;
    float rpm = 10.0f;  // turns for each unit travelled
    engine::Vec2 spinAxis{1.0f, 0.0f};
};

// Caps the spin of its object's body, and lets it run down to an idle.
class LimitRigibody2DAngularSpeed : public engine::Component {
public:
    static void Describe(engine::Fields<LimitRigibody2DAngularSpeed>& fields);

private:
    void Validate() const override;
    void OnCreate() override;
    void OnFrame() override;

    // Degrees a second.
    float maxAngularVelocity = 50.0f;
    float targetAngularVelocity = 1.0f;
    float changeSpeed = 0.0f;  // lost each second

    engine::Ref<engine::Rigidbody> r2d;
};
