/*
 * Joins the walker to its row of spikes. The walker decides when to strike, through IsInReach and
 * Strike, and the row reports the end through its callback, which lets the walker move again.
 */
#include "enemies/carriers/RobotCarrier.h"

#include "enemies/carriers/D_Ci.h"
#include "engine/content/Fields.h"

using namespace engine;

namespace {

constexpr float kReachBeyondLastSpike = 0.5f;

}  // namespace

void RobotCarrier::Describe(Fields<RobotCarrier>& fields) {
    fields.Inherit<CarrierWalker>()
        .Add("_dCi", &RobotCarrier::_dCi)
        .Add("ciCount", &RobotCarrier::ciCount)
        .Add("showLoadRing", &RobotCarrier::showLoadRing)
        .Add("loadRingScaleMultiplier", &RobotCarrier::loadRingScaleMultiplier);
}

// The row must know its length before it starts.
void RobotCarrier::OnCreate() {
    _dCi->SetCount(ciCount);
    // Leaves the timing of strikes to the walker alone.
    _dCi->SetAutoAttack(false);
    // Without this the carrier would stand still for good after its first strike.
    _dCi->attackCallBack.Add(this, &RobotCarrier::attackCallBack);
}

void RobotCarrier::OnStart() {
    if (showLoadRing) _ring.Make(Owner(), loadRingScaleMultiplier, "DCLoad");
}

void RobotCarrier::OnFrame() {
    _ring.Show(_dCi->AllAttackTimer(), _dCi->AllAttackTime());
    CarrierWalker::OnFrame();
}

bool RobotCarrier::IsInReach(float distance) const {
    // Three spikes stand at 1, 2 and 3 units, so the reach is 3.5.
    return distance <= static_cast<float>(ciCount) + kReachBeyondLastSpike;
}

void RobotCarrier::Strike() {
    _dCi->Attack();
}
