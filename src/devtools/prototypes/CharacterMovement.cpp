/*
 * Walks and jumps by keeping a velocity and handing offsets to the CharacterController. Each frame
 * takes either the ground or the air path, and the controller answers during the move through
 * OnHit, which marks the ground and stops motion into walls.
 */
#include "devtools/prototypes/CharacterMovement.h"

#include "devtools/physics3d/CharacterController.h"
#include "engine/platform/Input.h"
#include "framework/input/InputManager.h"

using namespace engine;

namespace {

constexpr float kWalkSpeed = 6.0f;
constexpr float kAccelTime = 0.2f;      // seconds from standing to walking speed
constexpr float kAirThreshold = 0.25f;  // the highest step that is walked up or down
constexpr float kJumpSpeed = 12.0f;
constexpr float kAirSteering = 1.0f;
constexpr float kDrag = 1.0f;  // in the air, per second
constexpr Vec3 kGravity{0.0f, -9.81f, 0.0f};

// The part of `vector` along a unit axis.
Vec3 Along(Vec3 vector, Vec3 axis) {
    return axis * glm::dot(vector, axis);
}

}  // namespace

void CharacterMovement::OnCreate() {
    cc = GetComponent<CharacterController>();
    cc->onHit.Add({this, &CharacterMovement::OnHit});
}

void CharacterMovement::OnStart() {
    // Reaches down for ground within a step's height, so that OnHit can set onGround before the
    // first frame.
    cc->Move(Owner().Up() * -kAirThreshold);
}

void CharacterMovement::OnFrame() {
    const Vec3 movement = Owner().Right() * _keyboard.GetAxis(Vexa::InputManager::Names::Horizontal) * kWalkSpeed;
    velocity -= Along(velocity, Owner().Forward());
    if (onGround) {
        GroundMove(movement, Input::IsKeyHeld(Key::Space));
    } else {
        AirMove(movement);
    }
}

void CharacterMovement::GroundMove(Vec3 movement, bool jump) {
    // Speed changes by 30 per second, which is 0.6 in a frame of 0.02 seconds.
    velocity = MoveTowards(Along(velocity, Owner().Right()), movement, kWalkSpeed / kAccelTime * Time::Delta());
    // Cleared before moving, so the hero only stays grounded if this frame's move touches ground
    // again.
    onGround = false;
    if (jump) {
        velocity.y = kJumpSpeed;
        Move(kGravity);
        return;
    }
    Walk();
    // Nothing was underfoot, so the fall starts without vertical speed.
    if (!onGround) velocity.y = 0.0f;
}

void CharacterMovement::AirMove(Vec3 movement) {
    // Drag balances steering at walking speed, and gravity at a fall of 9.81.
    const Vec3 acceleration = movement * kAirSteering + kGravity - velocity * kDrag;
    velocity += acceleration * Time::Delta();
    Move(acceleration);
}

void CharacterMovement::Move(Vec3 acceleration) {
    const float seconds = Time::Delta();
    const Vec3 offset = velocity * seconds + acceleration * (seconds * seconds / 2.0f);
    cc->Move(offset - Along(offset, Owner().Forward()));
}

// Up, across and down again, which takes small steps and keeps to the ground downhill.
void CharacterMovement::Walk() {
    cc->Move(Owner().Up() * kAirThreshold);
    cc->Move(Along(velocity, Owner().Right()) * Time::Delta());
    // Goes down twice the step height: once to undo the lift, once to find ground up to 0.25
    // lower.
    cc->Move(Owner().Up() * (-2.0f * kAirThreshold));
}

void CharacterMovement::OnHit(Vec3 normal) {
    if (cc->IsGround(normal)) {
        // The velocity is left alone on landing, as GroundMove keeps only its sideways part.
        onGround = true;
    } else if (glm::dot(velocity, normal) < 0.0f) {
        // Removes just the part going into the surface, so the hero slides along walls and a
        // ceiling ends a jump's rise.
        velocity -= Along(velocity, normal);
    }
}
