/*
 * Moves its owner straight towards a chosen waypoint by setting its position in each physics step,
 * while HeadFor changes the goal and sets it going again.
 */
#include "enemies/ai/EnemyMoveAI.h"

#include "enemies/ai/EnemyStatsPara.h"
#include "enemies/ai/StateController.h"
#include "engine/content/Fields.h"

using namespace engine;

void EnemyMoveAI::Describe(Fields<EnemyMoveAI>& fields) {
    fields.Add("target", &EnemyMoveAI::target)
        .Add("targetNum", &EnemyMoveAI::targetNum)
        .Add("isStopped", &EnemyMoveAI::isStopped)
        .Add("EnemyState", &EnemyMoveAI::EnemyState);
}

void EnemyMoveAI::HeadFor(int waypoint) {
    targetNum = waypoint;
    isStopped = false;
}

void EnemyMoveAI::OnStart() {
    // Noted once, so waypoints that move later, for instance along with the enemy, do not shift
    // the goal.
    for (const Ref<Object>& waypoint : target) targetList.push_back(waypoint->Position());
}

void EnemyMoveAI::OnPhysicsStep() {
    if (isStopped) return;
    const float step = EnemyState->Stats().chaseSpeed * Time::Delta();
    // An index without a waypoint makes at() throw. At speed 4, a step of 0.02 s covers 0.08.
    Owner().SetPosition(MoveTowards(Owner().Position(), targetList.at(targetNum), step));
}
