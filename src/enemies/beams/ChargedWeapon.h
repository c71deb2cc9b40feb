#pragma once

#include "enemies/weapons/EnemyWeapon.h"
#include "engine/scene/Template.h"

// What the sniper weapons share. Told to fire, one first charges, with a glow at the muzzle and a flaring aim line as
// the warning. Then its beam appears at full strength and fades; it hurts while more than half is left.
class ChargedWeapon : public EnemyWeapon {
public:
    enum class snaperStates { aim, charge };

    static void Describe(engine::Fields<ChargedWeapon>& fields);

    // A charge that is under way goes on.
    void Fire() override;

protected:
    float BeamWidth() const { return fireWidth * lazerLerp; }
    bool IsBeamStrong() const { return lazerLerp > 0.5f; }

    float distance = 0.0f;  // of each stretch of the beam

private:
    void Validate() const override;
    void OnFrame() override;
    void Charge();

    // It must remove itself when it is over.
    virtual const engine::Template& MuzzleParticle() const = 0;
    virtual void FireLazer() = 0;
    // Every frame of the beam, the one in which it is gone included.
    virtual void UpdateBeam() {}

    float fireWidth = 0.5f;
    float chargeTime = 0.0f;        // seconds
    float lazerFadeOutTime = 1.0f;  // seconds

    snaperStates snaperState = snaperStates::aim;
    float chargeTimer = 0.0f;
    float lazerLerp = 0.0f;  // the beam's strength
};
