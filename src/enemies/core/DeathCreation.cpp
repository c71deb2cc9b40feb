/*
 * Hooks itself to the enemy's death and then places the copies at even angles round the spot,
 * sending the effect to each place in turn.
 */
#include "enemies/core/DeathCreation.h"

#include "enemies/core/EnemyController.h"
#include "engine/animation/Tween.h"
#include "engine/content/Fields.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

constexpr float kEffectSeconds = 0.3f;

}  // namespace

void DeathCreation::Describe(Fields<DeathCreation>& fields) {
    fields.Add("prefab", &DeathCreation::prefab)
        .Add("radius", &DeathCreation::radius)
        .Add("count", &DeathCreation::count)
        .Add("enemy", &DeathCreation::enemy)
        .Add("enemyfx", &DeathCreation::enemyfx);
}

void DeathCreation::OnCreate() {
    enemy->OnDeathEvent.Add(this, &DeathCreation::OnDeath);
}

void DeathCreation::OnDeath() {
    for (int i = 1; i <= count; ++i) {
        // With a count of 4 the copies stand at 90, 180, 270 and 360 degrees from up. A count of 0
        // skips the loop, so nothing is divided by it.
        const Vec3 position = Owner().Position() + V3RotateAround(kUp, kForward, 360.0f * i / count) * radius;
        // They go below the owner's parent, because the owner itself is about to be destroyed.
        Instantiate(prefab, {.parent = Owner().Parent(), .position = position});
        AnimFx(position);
    }
}

Vec3 DeathCreation::V3RotateAround(Vec3 source, Vec3 axis, float angle) {
    return AngleAxis(angle, axis) * source;
}

void DeathCreation::AnimFx(Vec3 position) const {
    if (enemyfx) tween::Move(*enemyfx, position, kEffectSeconds);
}
