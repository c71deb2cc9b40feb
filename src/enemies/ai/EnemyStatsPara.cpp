/*
 * Ties the tuning values of both kinds of stats to their names in the assets; the shield robot's
 * description starts from the base one through Inherit, so a field added to the base description
 * belongs to both.
 */
#include "enemies/ai/EnemyStatsPara.h"

#include "engine/content/Fields.h"

void EnemyStatsPara::Describe(engine::Fields<EnemyStatsPara>& fields) {
    fields.Add("birthDeviation", &EnemyStatsPara::birthDeviation)
        .Add("lookRange", &EnemyStatsPara::lookRange)
        .Add("dodgeRange", &EnemyStatsPara::dodgeRange)
        .Add("chaseRange", &EnemyStatsPara::chaseRange)
        .Add("chaseSpeed", &EnemyStatsPara::chaseSpeed)
        .Add("dodgeSpeed", &EnemyStatsPara::dodgeSpeed);
}

void EnemyStatsPara_Shield::Describe(engine::Fields<EnemyStatsPara_Shield>& fields) {
    fields.Inherit<EnemyStatsPara>()
        .Add("chargeSpeed", &EnemyStatsPara_Shield::chargeSpeed)
        .Add("chargeTime", &EnemyStatsPara_Shield::chargeTime)
        .Add("chargeCDTime", &EnemyStatsPara_Shield::chargeCDTime)
        .Add("waitTime", &EnemyStatsPara_Shield::waitTime);
}
