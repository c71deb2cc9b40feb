/*
 * Blends the model each frame between the two poses recorded around the latest physics step.
 */
#include "level/paths/StepSmoothing.h"

#include "engine/time/Time.h"

using namespace engine;

void StepSmoothing::OnLateFrame() {
    // A parent that has moved since that step resets both poses, so the blend yields its present
    // pose.
    if (const Pose present = ParentPose(); present != _after) _before = _after = present;
    Owner().SetPosition(Lerp(_before.position, _after.position, Time::StepFraction()));
    Owner().SetRotation(Slerp(_before.rotation, _after.rotation, Time::StepFraction()));
}
