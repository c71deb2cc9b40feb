#include "enemies/aim/EnemyAim.h"

#include "enemies/core/EnemyUtils.h"
#include "engine/content/Fields.h"

using namespace engine;
using namespace EnemyUtils;

void EnemyAim::Describe(Fields<EnemyAim>& fields) {
    fields.Add("aimSpeed", &EnemyAim::aimSpeed).Add("startAim", &EnemyAim::startAim).Add("aiming", &EnemyAim::aiming);
}

void EnemyAim::OnFrame() {
    const bool isFirstSight = !target;
    if (isFirstSight) target = PlayerTarget();
    if (!target) return;

    const Quat facing = FacingPoint(Owner(), target->Position());
    if (isFirstSight && startAim) {
        Owner().SetRotation(facing);
    } else if (aiming) {
        // By angles, not quaternions, which lose the tiny steps of bullet time.
        const float angle = MoveTowardsAngle(Owner().Euler().z, ToEuler(facing).z, aimSpeed * Time::Delta());
        Owner().SetRotation(TurnZ(angle));
    }
}

void AimPlayer::OnFrame() {
    if (!player) player = PlayerTarget();
    if (player) Owner().SetRotation(FacingPoint(Owner(), player->Position()));
}
