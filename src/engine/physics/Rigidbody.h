#pragma once

#include "engine/scene/Component.h"

namespace engine {

struct PlacedBody;

enum class BodyType {
    Dynamic,    // bounces, and is pushed by forces and by other bodies
    Kinematic,  // goes where its velocity or game code takes it, through everything
};

// Lets physics move its object in the play plane, with the colliders at and below it. It never touches z.
//
// Between steps the object is shown part of the way from the last step's pose to the newest. Game code may still
// write the pose at any time: a short move of a moving body adds to its motion, and any other places it exactly.
// A velocity or position that is set while the object is inactive holds once it is active.
class Rigidbody final : public Component {
public:
    static void Describe(Fields<Rigidbody>& fields);

    BodyType Type() const { return type; }
    void SetType(BodyType bodyType);

    Vec2 Velocity() const;
    void SetVelocity(Vec2 unitsPerSecond);
    // Anticlockwise.
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    float Mass() const { return mass; }
    void SetGravityScale(float scale);
    // Acts during the next step.
    void AddForce(Vec2 force);

    // Places the body and its object at once, however near.
    void SetPosition(Vec2 position);
    // Travels this much further over one frame's worth of steps, stopped by what is in the way. A walker calls it
    // every frame.
    void MoveBy(Vec2 offset);

    void OnFieldsChanged() override;

private:
    friend class PhysicsWorld;

    void Validate() const override;
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

    BodyType type = BodyType::Dynamic;
    float mass = 1.0f;
    float drag = 0.0f;  // per second
    float angularDrag = 0.0f;
    float gravityScale = 0.0f;  // the game is seen from above, so nothing falls unless it asks to
    bool canSpin = false;       // whether contacts turn it
    bool isPinned = false;      // it stays where it is and only turns, as a turnstile does
    bool isFast = false;        // never passes through other dynamic bodies; no body passes through walls
    // These two hold the motion while the body is not running.
    Vec2 velocity{};
    float angularVelocity = 0.0f;

    PlacedBody* _placed = nullptr;  // while running
};

}  // namespace engine
