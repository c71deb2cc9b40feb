#pragma once

#include "level/launchers/CannonBase.h"

// A cannon that the player cannot aim: a touch fires the ball wherever the muzzle points at that moment. On that
// flight only bullets, lasers and plain hits, such as a saw's, hurt the ball.
class FixCannon : public CannonBase {
public:
    FixCannon();
    static void Describe(engine::Fields<FixCannon>& fields);

    Gesture Trigger() const override { return Gesture::Touch; }

    // Fires, if it is loaded.
    void CannonAttack();
    // It is too late to catch a ball that is falling.
    void RoleDrop(bool isDrop) { clder2disOk = !isDrop; }

private:
    void OnCreate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void Operate() override;

    bool clder2disOk = true;
};
