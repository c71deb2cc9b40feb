#pragma once

#include "engine/content/Asset.h"

// How far an enemy with a state machine sees, what distance it keeps, and how fast it moves.
struct EnemyStatsPara : engine::Asset {
    static void Describe(engine::Fields<EnemyStatsPara>& fields);

    float birthDeviation = 0.1f;  // this near counts as being home
    float lookRange = 15.0f;
    float dodgeRange = 5.0f;   // it backs away from a player within this
    float chaseRange = 10.0f;  // it goes after a player beyond this
    float chaseSpeed = 4.0f;
    float dodgeSpeed = 2.0f;  // also on the way home
};

// The same, with the shield robot's charge. Times are seconds.
struct EnemyStatsPara_Shield : EnemyStatsPara {
    static void Describe(engine::Fields<EnemyStatsPara_Shield>& fields);

    float chargeSpeed = 6.0f;
    float chargeTime = 2.0f;
    float chargeCDTime = 4.0f;
    float waitTime = 1.0f;
};
