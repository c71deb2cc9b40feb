/*
 * Traces a reflected beam once for each shot and keeps its corner points. Line i and spark strip i
 * both belong to the stretch from point i to point i + 1. UpdateBeam goes over the same points to
 * set the width and look for victims, so the beam keeps its path after the gun turns or moves.
 */
#include "enemies/beams/SnaperGunReflectQueue.h"

#include "data/settings/LayerResources.h"
#include "enemies/aim/EnemyAimLine.h"
#include "enemies/core/EnemyUtils.h"
#include "engine/content/Fields.h"
#include "engine/physics/Physics.h"
#include "engine/render/effects/LineRenderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "framework/combat/ICombatController.h"

using namespace engine;

namespace {

constexpr int kSparksPerTwoUnits = 6;

}  // namespace

void SnaperGunReflectQueue::Describe(Fields<SnaperGunReflectQueue>& fields) {
    using Self = SnaperGunReflectQueue;
    fields.Inherit<ChargedWeapon>()
        .Add("userIsPlayer", &Self::userIsPlayer)
        .Add("enemyMuzzleParticle", &Self::enemyMuzzleParticle)
        .Add("playerMuzzleParticle", &Self::playerMuzzleParticle)
        .Add("reflectTime", &Self::reflectTime)
        .Add("precision", &Self::precision);
}

const Template& SnaperGunReflectQueue::MuzzleParticle() const {
    // Follows the user, as the lines and the victims do.
    return userIsPlayer ? playerMuzzleParticle : enemyMuzzleParticle;
}

void SnaperGunReflectQueue::FireLazer() {
    if (aimLine) aimLine->backToAim();
    points = TraceBeam(Owner(), {distance, reflectTime, precision, LayerResources::wall() | LayerResources::boom()});
    LineRenenderList.Lay(points, userIsPlayer ? "reflectLazerSnaperLine_Player" : "reflectLazerSnaperLine", Owner());
    // Comes after the lines are laid, because each strip takes its colour from the line of the
    // same index.
    ScatterSparks();
}

void SnaperGunReflectQueue::ScatterSparks() {
    // One strip for each stretch: three points make two.
    ParticleShapeList.Resize(points.size() - 1, "Particle", "SnaperShapeParticle", nullptr);
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        ParticleSystem& strip = ParticleShapeList[i];
        const float halfLength = StretchParticles(strip, points[i], points[i + 1]);
        strip.SetColor(LineRenenderList[i].GetColor());
        // The cast drops the fraction before the multiplication: a half length of 2.5 counts as 2
        // and gives 12 sparks, and one below 1 gives none.
        strip.Emit(static_cast<int>(halfLength) * kSparksPerTwoUnits);
    }
}

void SnaperGunReflectQueue::UpdateBeam() {
    for (const Ref<LineRenderer>& line : LineRenenderList) line->SetWidth(BeamWidth());
    if (!IsBeamStrong()) return;

    const LayerMask victims = userIsPlayer ? LayerResources::enemy() : LayerResources::player();
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec2 way = ToVec2(points[i + 1] - points[i]);
        // Walls need no place in this mask, since the trace has already ended at them. Each
        // stretch hurts at most the first victim along it in a frame.
        if (const auto hit = Physics::Raycast(ToVec2(points[i]), way, Length(way), victims)) {
            EnemyUtils::Hurt(*hit->object, kLethalDamage, Vexa::Data::DamageType::Laser);
        }
    }
}
