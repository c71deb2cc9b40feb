/*
 * Traces an unseen beam from mirror to mirror, one recursive call for each stretch. FireLazer
 * empties the record of the last shot and starts the trace, which adds its stretches from the gun
 * outwards. OnDrawGizmos draws that record later without casting again.
 */
#include "enemies/beams/SnaperGunReflect.h"

#include "data/settings/LayerResources.h"
#include "enemies/core/EnemyUtils.h"
#include "engine/content/Fields.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Log.h"
#include "engine/scene/Gizmos.h"

using namespace engine;

void SnaperGunReflect::Describe(Fields<SnaperGunReflect>& fields) {
    fields.Inherit<ChargedWeapon>()
        .Add("userIsPlayer", &SnaperGunReflect::userIsPlayer)
        .Add("muzzleParticle", &SnaperGunReflect::muzzleParticle)
        .Add("reflectTime", &SnaperGunReflect::reflectTime);
}

void SnaperGunReflect::FireLazer() {
    HitInfoArray.clear();
    RayCastLazerDraw(Owner().Position(), ToVec2(Owner().Up()), reflectTime);
}

void SnaperGunReflect::RayCastLazerDraw(Vec3 start, Vec2 direction, int level) {
    // Bounds the recursion even between facing mirrors: a reflectTime of 4 gives levels 4, 3, 2
    // and 1, then stops here.
    if (level <= 0) return;
    const LayerMask enemies = LayerResources::enemy();
    const LayerMask mirrors = LayerResources::mirror();
    const auto hit = Physics::Raycast(
        ToVec2(start), direction, distance,
        LayerResources::player() | LayerResources::wall() | LayerResources::boom() | enemies | mirrors);
    const bool isMirror = hit && mirrors.Contains(hit->object->Layer());
    // A stretch that meets nothing is recorded at full length and still counts as active.
    HitInfoArray.push_back({level, !hit || isMirror, hit ? hit->distance : distance, start, ToVec3(direction)});

    if (isMirror) {
        Log::Info("{}", hit->object->Name());
        const Vec2 reflected = glm::reflect(direction, hit->normal);
        // Starts the next ray a little off the mirror, so that it does not meet the same surface
        // again. For a unit direction and a distance of 10 the shift is 0.1.
        RayCastLazerDraw(ToVec3(hit->point + reflected / distance, start.z), reflected, level - 1);
    } else if (hit && userIsPlayer && enemies.Contains(hit->object->Layer())) {
        EnemyUtils::Hurt(*hit->object, 1, Vexa::Data::DamageType::Laser);
    }
}

void SnaperGunReflect::OnDrawGizmos(Gizmos& gizmos) {
    for (const HitInfoData& stretch : HitInfoArray) {
        gizmos.SetColor(kWhite.WithAlpha(stretch.isActive ? 1.0f : 0.4f));
        gizmos.Line(stretch.startPoint, stretch.startPoint + stretch.direction * stretch.distance);
    }
}
