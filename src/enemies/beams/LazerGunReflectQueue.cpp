/*
 * Keeps a beam burning without end once its first wait is over. Each frame traces the path twice:
 * Draw() lays the lines and sparks, and Burn() finds out what the beam ended on and hurts the
 * player. Both use the same lengths, mirrors and stops, so that what is seen is what hurts.
 */
#include "enemies/beams/LazerGunReflectQueue.h"

#include "data/settings/LayerResources.h"
#include "enemies/core/EnemyUtils.h"
#include "engine/content/Fields.h"
#include "engine/render/effects/ParticleSystem.h"
#include "framework/combat/ICombatController.h"
#include "framework/combat/Physics2DUtils.h"

using namespace engine;
using namespace Vexa;

namespace {

LayerMask Victims() {
    return LayerResources::player() | LayerResources::enemy() | LayerResources::boom();
}

}  // namespace

void LazerGunReflectQueue::Describe(Fields<LazerGunReflectQueue>& fields) {
    using Self = LazerGunReflectQueue;
    fields.Inherit<EnemyWeapon>()
        .Add("reflectTime", &Self::reflectTime)
        .Add("distance", &Self::distance)
        .Add("waitTime", &Self::waitTime)
        .Add("precision", &Self::precision);
}

void LazerGunReflectQueue::OnFrame() {
    if (!waited) {
        // The setting itself is counted down and so used up. The flash and the sound come once, in
        // the same frame as the first beam.
        waitTime -= Time::Delta();
        if (waitTime > 0.0f) return;
        waited = true;
        FlashAt(Owner());
        PlayShot();
    }
    Draw();
    Burn();
}

void LazerGunReflectQueue::Draw() {
    const std::vector<Vec3> points =
        TraceBeam(Owner(), {distance, reflectTime, precision, LayerResources::wall() | Victims()});
    LineRenenderList.Lay(points, "reflectLazerLine", Owner());
    ParticleSystemList.Resize(points.size() - 1, "Particle", "LazerHit", Owner());
    // Each stretch has its spark at its far end, so sparks show at the bends and at the open end
    // of a beam that hit nothing.
    for (std::size_t i = 0; i + 1 < points.size(); ++i) ParticleSystemList[i].Owner().SetPosition(points[i + 1]);
}

void LazerGunReflectQueue::Burn() const {
    using namespace Tool::Physics2DUtils;
    // Draw() keeps only points, but here the object that was hit is needed, hence the second
    // trace.
    int casts = reflectTime;
    std::vector<RayHit> hits;
    Vec2 openEnd{};
    const LazerEnd end =
        RaycastLazerHurt(Owner().Position2D(), ToVec2(Owner().Up()), distance, LayerResources::mirror(),
                         LayerResources::wall(), Victims(), precision, casts, hits, openEnd);
    // The player ended the beam, so the last hit is the player. This is asked every frame, and one
    // touch deals lethal damage.
    if (end == LazerEnd::Player) EnemyUtils::Hurt(*hits.back().object, kLethalDamage, Data::DamageType::Laser);
}
