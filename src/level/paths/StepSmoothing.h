#pragma once

#include "engine/scene/Component.h"

// For the model of something that code moves in the physics step. It shows the model between its parent's last two
// poses, so that fifty steps a second look smooth at any frame rate. A parent that moves once a frame is left alone.
class StepSmoothing : public engine::Component {
private:
    struct Pose {
        bool operator==(const Pose&) const = default;

        engine::Vec3 position{};
        engine::Quat rotation = engine::kNoRotation;
    };

    void OnStart() override { _before = _after = ParentPose(); }
    void OnPhysicsStep() override { _before = std::exchange(_after, ParentPose()); }
    void OnLateFrame() override;
    Pose ParentPose() const { return {Owner().Parent()->Position(), Owner().Parent()->Rotation()}; }

    Pose _before;
    Pose _after;
};
