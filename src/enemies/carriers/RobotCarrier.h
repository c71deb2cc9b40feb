#pragma once

#include "enemies/carriers/CarrierWalker.h"
#include "enemies/core/LoadingRing.h"

class D_Ci;

// The carrier that walks up to the player and strikes with a row of spikes from the ground. Its ring shows how far
// the strike has come, and so how long it will still stand.
class RobotCarrier : public CarrierWalker {
public:
    static void Describe(engine::Fields<RobotCarrier>& fields);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    bool IsInReach(float distance) const override;
    void Strike() override;
    void attackCallBack() { isAttacking = false; }

    engine::Ref<D_Ci> _dCi;
    int ciCount = 3;  // spikes in the row
    bool showLoadRing = true;
    float loadRingScaleMultiplier = 1.5f;

    LoadingRing _ring;
};
