/*
 * Turns enemies to face the player, at a limited rate or at once. The player is looked up on
 * demand and then kept, so a frame without one does nothing and the next tries again.
 */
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

    // This snap belongs to a frame that finds the target, and it happens even while aiming is off.
    if (isFirstSight && startAim) {
        Owner().SetRotation(FacingPoint(Owner(), target->Position()));
    } else if (aiming) {
        TurnTowards(Owner(), target->Position2D() - Owner().Position2D(), aimSpeed);
    }
}

void AimPlayer::OnFrame() {
    if (!player) player = PlayerTarget();
    if (player) Owner().SetRotation(FacingPoint(Owner(), player->Position()));
}
