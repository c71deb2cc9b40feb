/*
 * Keeps the aimers still from creation until Boot, and fills in the player as target whenever
 * there is none.
 */
#include "enemies/movers/EnemyRobot.h"

#include "enemies/aim/EnemyAim.h"
#include "enemies/core/EnemyUtils.h"
#include "engine/content/Fields.h"

using namespace engine;

void EnemyRobot::Describe(Fields<EnemyRobot>& fields) {
    fields.Add("target", &EnemyRobot::target).Add("autoBoot", &EnemyRobot::autoBoot).Add("aimers", &EnemyRobot::aimers);
}

void EnemyRobot::Boot() {
    booted = true;
    for (const Ref<EnemyAim>& aimer : aimers) aimer->SetAiming(true);
}

// This has to come before OnStart, where autoBoot may already switch them on.
void EnemyRobot::OnCreate() {
    for (const Ref<EnemyAim>& aimer : aimers) aimer->SetAiming(false);
}

void EnemyRobot::OnStart() {
    if (autoBoot) Boot();
}

void EnemyRobot::OnFrame() {
    if (!target) target = EnemyUtils::PlayerTarget();
}
