/*
 * Takes a weapon from Fire() through its charge to the shot and the fading beam. The charge and
 * the beam's strength run on separate values, so a new charge can begin while the last beam still
 * fades.
 */
#include "enemies/beams/ChargedWeapon.h"

#include "enemies/aim/EnemyAimLine.h"
#include "enemies/core/EnemyUtils.h"
#include "engine/content/Fields.h"

using namespace engine;

void ChargedWeapon::Describe(Fields<ChargedWeapon>& fields) {
    fields.Inherit<EnemyWeapon>()
        .Add("distance", &ChargedWeapon::distance)
        .Add("fireWidth", &ChargedWeapon::fireWidth)
        .Add("chargeTime", &ChargedWeapon::chargeTime)
        .Add("lazerFadeOutTime", &ChargedWeapon::lazerFadeOutTime);
}

void ChargedWeapon::Validate() const {
    // OnFrame() divides by this time.
    if (lazerFadeOutTime <= 0.0f) throw std::invalid_argument("lazerFadeOutTime must be above 0");
}

void ChargedWeapon::Fire() {
    EnemyUtils::Attach(MuzzleParticle(), Owner());
    if (aimLine) aimLine->Ready();
    snaperState = snaperStates::charge;
}

void ChargedWeapon::OnFrame() {
    if (snaperState == snaperStates::charge) Charge();
    if (lazerLerp <= 0.0f) return;
    // With a fade of 0.5 seconds, a frame of 0.1 takes away 0.2.
    lazerLerp = Clamp01(lazerLerp - Time::Delta() / lazerFadeOutTime);
    UpdateBeam();
}

void ChargedWeapon::Charge() {
    chargeTimer += Time::Delta();
    if (chargeTimer < chargeTime) return;
    chargeTimer = 0.0f;
    snaperState = snaperStates::aim;
    // This comes before FireLazer(), so BeamWidth() already gives the full width there.
    lazerLerp = 1.0f;
    FlashAt(Owner());
    PlayShot();
    FireLazer();
}
