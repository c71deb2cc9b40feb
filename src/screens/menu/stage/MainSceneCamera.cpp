/*
 * Moves and turns the menu's camera rig with tweens, and finishes or stops them on request.
 */
#include "screens/menu/stage/MainSceneCamera.h"

#include "engine/content/Fields.h"
#include "engine/render/Camera.h"
#include "framework/tools/Checker.h"

using namespace engine;

namespace {

// Without a curve the tween keeps its own easing.
Tween Eased(const Tween& tween, const Curve* curve) {
    return curve ? tween.SetEase(*curve) : tween;
}

}  // namespace

void MainSceneCamera::Describe(Fields<MainSceneCamera>& fields) {
    fields.Inherit<CameraController>();
}

void MainSceneCamera::OnCreate() {
    Vexa::Tool::Checker::IsTrue(!_inst, "MainSceneCamera 重复实例化.");
    _inst = this;
    CameraController::OnCreate();
}

Object& MainSceneCamera::CameraTransform() const {
    return Cam().Owner();
}

void MainSceneCamera::Move(Vec3 position, float time, const Curve* curve) {
    _move.Kill();
    _move = Eased(tween::Move(Owner(), position, time), curve);
}

void MainSceneCamera::LookAt(Vec3 position, float time, const Curve* curve) {
    // The angle is worked out once, from where the rig stands now. A move that is under way does
    // not correct it.
    Eased(tween::Rotate(Owner(), ToEuler(LookRotation(position - Owner().Position())), time), curve);
}

// Completing takes the rig to the goal at once, while killing leaves it where it is.
void MainSceneCamera::KillOpertaion(bool complete) {
    if (complete) {
        tween::Complete(Owner());
    } else {
        tween::Kill(Owner());
    }
}
