#pragma once

#include "battle/camera/CameraController.h"
#include "engine/animation/Tween.h"

namespace engine {
class Curve;
}

// The menu's camera: a rig that the tabs move from one part of the stage to another.
class MainSceneCamera : public CameraController {
public:
    // Where the rig stands to see the chapters, and where it sees nothing, behind the event page.
    static constexpr engine::Vec3 kHomePosition{0.0f, 5.2f, -24.5f};
    static constexpr engine::Vec3 kEventPosition{0.0f, -73.0f, -24.5f};

    static void Describe(engine::Fields<MainSceneCamera>& fields);

    static engine::Ref<MainSceneCamera> Inst() { return _inst; }

    // The camera itself, which hangs in the rig.
    engine::Object& CameraTransform() const;

    // A move replaces the one that is under way. Without a curve it slows down towards its end.
    void Move(engine::Vec3 position, float time, const engine::Curve* curve = nullptr);
    void LookAt(engine::Vec3 position, float time, const engine::Curve* curve = nullptr);
    void KillOpertaion(bool complete);

private:
    void OnCreate() override;

    static inline engine::Ref<MainSceneCamera> _inst;

    engine::Tween _move;
};
