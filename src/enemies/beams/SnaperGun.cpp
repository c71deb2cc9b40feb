/*
 * Fires a straight beam in two parts. FireLazer fixes where the beam starts and points, then lays
 * the line and the particles along it as far as the first wall. UpdateBeam sets the line's width
 * and, while the beam is strong, casts along the stored point and direction to hurt the player, so
 * FireLazer has to come first.
 */
#include "enemies/beams/SnaperGun.h"

#include "data/settings/LayerResources.h"
#include "enemies/beams/BeamParts.h"
#include "enemies/core/EnemyUtils.h"
#include "engine/content/Fields.h"
#include "engine/physics/Physics.h"
#include "engine/render/effects/LineRenderer.h"
#include "engine/render/effects/ParticleSystem.h"

using namespace engine;

namespace {

constexpr int kBeamParticles = 30;

}  // namespace

void SnaperGun::Describe(Fields<SnaperGun>& fields) {
    fields.Inherit<ChargedWeapon>()
        .Add("lineRenderer", &SnaperGun::lineRenderer)
        .Add("muzzleParticle", &SnaperGun::muzzleParticle)
        .Add("lazerParticle", &SnaperGun::lazerParticle);
}

void SnaperGun::OnStart() {
    ChargedWeapon::OnStart();
    // Keeps the line dark until UpdateBeam finds a width above zero.
    lineRenderer->SetEnabled(false);
}

void SnaperGun::FireLazer() {
    const Vec3 start = Owner().Position();
    lazerFirePoint = ToVec2(start);
    lazerDirection = ToVec2(Owner().Up());
    const auto wall = Physics::Raycast(lazerFirePoint, lazerDirection, distance, LayerResources::wall());
    // With no wall in range the beam ends at its full distance.
    const Vec3 end = ToVec3(wall ? wall->point : lazerFirePoint + lazerDirection * distance, start.z);

    lineRenderer->SetPoints(start, end);
    StretchParticles(*lazerParticle, start, end);
    lazerParticle->Emit(kBeamParticles);
}

void SnaperGun::UpdateBeam() {
    lineRenderer->SetWidth(BeamWidth());
    lineRenderer->SetEnabled(BeamWidth() > 0.0f);
    if (!IsBeamStrong()) return;

    const LayerMask player = LayerResources::player();
    // Walls are in the mask so that one standing before the player takes the hit and shields them.
    const auto hit = Physics::Raycast(lazerFirePoint, lazerDirection, distance, player | LayerResources::wall());
    if (hit && player.Contains(hit->object->Layer())) EnemyUtils::Hurt(*hit->object, 1, Vexa::Data::DamageType::Laser);
}
