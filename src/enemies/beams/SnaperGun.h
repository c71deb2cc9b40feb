#pragma once

#include "enemies/beams/ChargedWeapon.h"

namespace engine {
class LineRenderer;
}

// A sniper's straight beam. It ends at the first wall, and takes a hit point from the player in every frame.
class SnaperGun : public ChargedWeapon {
public:
    static void Describe(engine::Fields<SnaperGun>& fields);

private:
    void OnStart() override;

    const engine::Template& MuzzleParticle() const override { return muzzleParticle; }
    void FireLazer() override;
    void UpdateBeam() override;

    engine::Ref<engine::LineRenderer> lineRenderer;
    engine::Template muzzleParticle;
    engine::Ref<engine::ParticleSystem> lazerParticle;

    // The beam stays where it was fired, however the gun moves on.
    engine::Vec2 lazerFirePoint{};
    engine::Vec2 lazerDirection{};
};
