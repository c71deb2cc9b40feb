#pragma once

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

// A hub with blades that turns the way they are knocked: by a set angle, or as fast as the knock was hard.
class RunnerHub : public engine::Component {
public:
    enum class Mode { FixedAngle, Normal };

    static void Describe(engine::Fields<RunnerHub>& fields);

    // A new knock takes over from a turn that is under way.
    void Hit(const engine::Collision& collision);

private:
    void OnFrame() override;

    engine::Ref<engine::Object> _centerRoot;
    Mode _mode = Mode::FixedAngle;
    float _rotateAngle = 90.0f;
    float _rotateSpeed = 360.0f;
    float _angleSpeedImpact = 0.0f;  // above 0: the knock (radius times speed) whose turn lasts _rotateTime
    float _rotateTime = 3.0f;        // below 0 a Normal hub never stops
    // Over the turn's time: the share of the angle, or for a Normal hub of the speed.
    engine::Curve _rotateCurve = engine::Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

    engine::Quat _oldRotate = engine::kNoRotation;
    engine::Quat _newRotate = engine::kNoRotation;
    float _angleVelocity = 0.0f;
    float _timer = 0.0f;
    float _maxTimer = 0.0f;
    bool _rotating = false;
};

// Passes the knocks on its colliders to a hub.
class RunnerBlades : public engine::Component {
public:
    static void Describe(engine::Fields<RunnerBlades>& fields);

private:
    void OnCollisionEnter(const engine::Collision& collision) override;

    engine::Ref<RunnerHub> _runnerHub;
    engine::LayerMask _hitLayer;
};
