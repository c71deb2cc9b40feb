#pragma once

#include "engine/scene/Layers.h"
#include "level/launchers/CannonBase.h"

namespace engine {
class Animator;
class LineRenderer;
}  // namespace engine

// The cannon that the player aims. It swallows the ball and unfolds; then the stick turns its barrel, an arrow shows
// the way with one bounce, and letting go fires. It is solid from then until it has recovered.
class Cannon : public CannonBase {
public:
    Cannon();
    static void Describe(engine::Fields<Cannon>& fields);

    Gesture Trigger() const override { return Gesture::Aim; }
    bool IsReady() const override { return Status() == StatusType::Rotate; }
    bool IsRoleEnter() const { return IsHolding(); }

    // Fires, once it can be aimed.
    void CannonAttack();
    void ArrowUpdate() const;

private:
    engine::Vec2 Pivot() const override { return Body().Position2D(); }
    void Operate() override;
    void OnStatusChanged() override;
    void OnAbandoned() override;

    void FollowStick();
    void SetArrowLength(float length);

    engine::LayerMask RayLayer;  // what the arrow bounces off
    bool isGod = true;
    bool isDontUseDiezom = false;  // even a stick inside the dead zone fires
    float ArrowDirMax = 13.0f;
    engine::Ref<engine::Animator> _anim;
    engine::Ref<engine::Collider> _collider;
    engine::Ref<engine::LineRenderer> _Arrow;   // up to the bounce, if there is one
    engine::Ref<engine::LineRenderer> _Arrow2;  // the last leg

    float arrowDir = 0.0f;  // the arrow's length
    float AxisMagnitude = 0.0f;
    float _introLeft = 0.0f;
};
