/*
 * Turns stick input into a direction seen from the camera, and lets content call the registered
 * methods that pause following, resume it or play the final kill. OnStart must run before
 * StopControl and StartControl, which use the rig it finds.
 */
#include "battle/camera/CameraHandles.h"

#include "engine/animation/FollowRig.h"
#include "engine/animation/Timeline.h"
#include "engine/content/Fields.h"
#include "engine/render/Camera.h"

using namespace engine;

void cameraInfo::Describe(Fields<cameraInfo>& fields) {
    fields.Add("followRig", &cameraInfo::followRig).Add("forwardAimer", &cameraInfo::forwardAimer);
}

Vec2 cameraInfo::TransformDirFromCamera(Vec2 inputDir) const {
    // A tilted aimer can shorten the result, because the turned vector is flattened again.
    return ToVec2(forwardAimer->Rotation() * ToVec3(inputDir));
}

void GameMainCamera::Describe(Fields<GameMainCamera>& fields) {
    fields.Add("_camera", &GameMainCamera::_camera)
        .Add("finalKillDirector", &GameMainCamera::finalKillDirector)
        .Method("StopControl", &GameMainCamera::StopControl)
        .Method("StartControl", &GameMainCamera::StartControl)
        .Method("FinalKillCam", &GameMainCamera::FinalKillCam);
}

void GameMainCamera::OnStart() {
    // The rig sits on the parent, so this object must have one.
    followRig = Owner().Parent()->GetComponent<engine::FollowRig>();
}

void GameMainCamera::StopControl() {
    followRig->SetEnabled(false);
}

void GameMainCamera::StartControl() {
    followRig->SetEnabled(true);
}

void GameMainCamera::FinalKillCam() {
    finalKillDirector->Play();
}
