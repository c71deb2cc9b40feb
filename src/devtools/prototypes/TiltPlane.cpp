/*
 * Eases a rigid body each frame towards its starting rotation, tipped 10 degrees per unit of each
 * keyboard axis.
 */
#include "devtools/prototypes/TiltPlane.h"

#include "devtools/physics3d/Rigidbody3D.h"
#include "framework/input/InputManager.h"

using namespace engine;
using Names = Vexa::InputManager::Names;

namespace {

constexpr float kTiltRange = 10.0f;  // degrees
constexpr float kTiltRate = 2.0f;    // of the way that is left, per second

}  // namespace

void TiltPlane::OnCreate() {
    rb = GetComponent<Rigidbody3D>();
    baseRot = Owner().Rotation();
}

void TiltPlane::OnFrame() {
    const Vec3 tilt(_keyboard.GetAxis(Names::Vertical), -_keyboard.GetAxis(Names::Horizontal), 0.0f);
    // The goal is measured from baseRot, so tilts don't add up and released keys bring the board
    // back.
    rb->MoveRotation(Slerp(rb->Rotation(), baseRot * FromEuler(tilt * kTiltRange), kTiltRate * Time::Delta()));
}
