/*
 * Runs two timelines for one strike: a tween that moves the spike to height zero, and a routine
 * that switches its collider on and off. SetValue must supply the curve and the times before
 * Attack.
 */
#include "enemies/carriers/D_Ci_Attack.h"

#include "data/settings/LayerResources.h"
#include "engine/animation/Tween.h"
#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"
#include "framework/combat/BoomUtils.h"

using namespace engine;

namespace {

constexpr float kBreakRadius = 0.5f;

}  // namespace

void D_Ci_Attack::Describe(Fields<D_Ci_Attack>& fields) {
    fields.Add("onStab", &D_Ci_Attack::onStab);
}

void D_Ci_Attack::SetValue(const Curve& ac, float at, float awt, float aat) {
    attackAnim = ac;
    attackTime = at;
    attackWaitTime = awt;
    attackAnimTime = aat;
}

void D_Ci_Attack::Attack() {
    tween::Move(Owner(), tween::Axis::Z, 0.0f, attackAnimTime).SetEase(attackAnim).SetClock(Clock::Game);
    // A routine left from an earlier strike would otherwise switch the collider off in the middle
    // of this one.
    _stab.Stop();
    _stab = StartRoutine(Stab());
}

Routine D_Ci_Attack::Stab() {
    const Ref<Collider> attackCollider = GetComponent<Collider>();
    co_await Seconds(attackWaitTime);
    // With a wait of 0.2 and an attack time of 0.3 the collider is on from 0.2 to 0.5 seconds.
    // Bricks are broken once, at the start of that span.
    attackCollider->SetEnabled(true);
    Vexa::Tool::BoomUtils::RadiusClear(Owner().Position(), kBreakRadius, LayerResources::brickWall(), {Owner()});
    onStab();
    co_await Seconds(attackTime);
    attackCollider->SetEnabled(false);
}
