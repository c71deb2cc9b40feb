// Two handles on the level's camera for cut scenes, whose events can call only what a component offers.
#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Camera;
class FollowRig;
class Timeline;
}  // namespace engine

// Names the rig, and the object whose turn says what "up" on the stick means.
class cameraInfo : public engine::Component {
public:
    static void Describe(engine::Fields<cameraInfo>& fields);

    engine::Ref<engine::FollowRig> FollowRig() const { return followRig; }
    engine::Vec2 TransformDirFromCamera(engine::Vec2 inputDir) const;

private:
    engine::Ref<engine::FollowRig> followRig;
    engine::Ref<engine::Object> forwardAimer;
};

// Sits on the camera under the rig. It can stop the rig, and play the flourish for a final kill.
class GameMainCamera : public engine::Component {
public:
    static void Describe(engine::Fields<GameMainCamera>& fields);

    engine::Ref<engine::Camera> Camera() const { return _camera; }
    engine::Ref<engine::FollowRig> FollowRig() const { return followRig; }
    engine::Ref<engine::Object> OrignalTransform() const { return Owner().Parent(); }

    // The camera stays where it is until StartControl.
    void StopControl();
    void StartControl();
    void FinalKillCam();

private:
    void OnStart() override;

    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::Timeline> finalKillDirector;

    engine::Ref<engine::FollowRig> followRig;
};
