#pragma once

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"

namespace engine {
class TrailRenderer;
}

// A coin. It is tossed up, then homes in on the player, who collects it. One that is placed in a level waits until the
// player comes near, and counts as one gold from that moment.
class PropFollow : public engine::Component {
public:
    static void Describe(engine::Fields<PropFollow>& fields);

    bool isFly() const { return !IsFix && IsRunning(); }
    bool CheckGotIt() const { return _canGot; }

private:
    void OnEnable() override;
    void OnFrame() override;

    void Toss();
    void WaitFor(engine::Vec3 player);
    void FlyTo(engine::Vec3 player);
    void Collect();
    void ClearTrail() const;

    float _lerpTime = 1.0f;  // seconds in which the toss gives way to the homing
    float _moveSpeed = 0.0f;
    float _minDist = 0.5f;      // it is collected within this distance
    engine::Curve _speedCurve;  // both over the share of _lerpTime
    engine::Curve _lerpCurve;
    engine::Ref<engine::TrailRenderer> _trailRenderer;
    float canGotTime = 0.1f;  // seconds after the toss in which it cannot be collected
    bool IsFix = false;

    engine::Vec3 startVelocity{};
    float lerpTimer = 0.0f;
    bool _wasPlaced = false;
    bool _canGot = false;
    float _canGotTimer = 0.0f;
};
