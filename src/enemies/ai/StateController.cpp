/*
 * Runs an enemy's state machine: each physics step looks for a target if there is none, then
 * updates the current state, whose actions call back into the movement methods here and whose
 * decisions may replace the state. Movement towards or away from a point passes through
 * TargetMove, which gets the direction and tells the animator, and ends in DirectionMove, which
 * sets the body's velocity. The player's death and revival arrive as events and are kept as a
 * flag. The state, stats, eyes and animator are used without a test, so an enemy's data must
 * supply them.
 */
#include "enemies/ai/StateController.h"

#include "battle/BattleManager.h"
#include "data/settings/LayerResources.h"
#include "enemies/ai/EnemyMoveAI.h"
#include "enemies/ai/EnemyStatsPara.h"
#include "enemies/ai/State.h"
#include "enemies/core/EnemyUtils.h"
#include "enemies/weapons/EnemyWeaponAIControl.h"
#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Gizmos.h"
#include "framework/App.h"
#include "framework/events/EventManager.h"

using namespace engine;
using namespace Vexa;

void StateController::Describe(Fields<StateController>& fields) {
    fields.Add("aiActive", &StateController::aiActive)
        .Add("currentState", &StateController::currentState)
        .Add("remainState", &StateController::remainState)
        .Add("EnemyStatsParameter", &StateController::EnemyStatsParameter)
        .Add("eyes", &StateController::eyes)
        .Add("animatorCtrl", &StateController::animatorCtrl)
        .Add("target", &StateController::target);
}

const EnemyStatsPara& StateController::Stats() const {
    return *EnemyStatsParameter;
}

Animator& StateController::AnimatorCtrl() const {
    return *animatorCtrl;
}

LayerMask StateController::playerLayer() {
    return LayerResources::player();
}

LayerMask StateController::blockLayer() {
    return LayerResources::wall();
}

void StateController::OnCreate() {
    _weaponAIControl = GetComponent<EnemyWeaponAIControl>();
    moveAIAgent = GetComponent<EnemyMoveAI>();
    rg2d = GetComponent<Rigidbody>();
    birthPos = Owner().Position();
    // One that appears once the game has ended has nobody left to hunt.
    playerAlive = App::Battle().IsGameStart();
    // The handlers only flip the flag; the state changes no sooner than the next time a transition
    // asks PlayerAliveDecision.
    App::Event().Add(EventNames::Player::RoleDie, this, [this](Data::DamageType) { playerAlive = false; });
    App::Event().Add(EventNames::Game::PlayerUprear, this, [this] { playerAlive = true; });
}

void StateController::OnPhysicsStep() {
    // Tried again in every step, so an enemy that is there before the player still finds its
    // target later. One that is already set is kept.
    if (!target) target = EnemyUtils::PlayerTarget();
    if (aiActive) currentState->UpdateState(*this);
}

// Otherwise it might push against that wall for ever on its way home.
void StateController::OnCollisionEnter(const Collision& collision) {
    // The distance to home drops to 0 at this moment, so Distance2Birth says yes the next time it
    // is asked.
    if (blockLayer().Contains(collision.object->Layer())) birthPos = Owner().Position();
}

void StateController::TransitionToState(Ref<State> nextState) {
    // Returning here leaves the state's clock running. A transition that names the current state
    // itself does get through, and sets the clock back to zero.
    if (!nextState || nextState == remainState) return;
    currentState = nextState;
    OnExitState();
}

bool StateController::CheckCountDownElapsed(float duration) {
    // The clock moves only when this is called, so it should be called once a step: with steps of
    // 0.02 s, a duration of 1 takes about 50 calls, and two calls a step would halve the wait.
    stateTimeElapsed += Time::Delta();
    return stateTimeElapsed >= duration;
}

Vec3 StateController::GetDirection(Vec3 targetPosition) const {
    const Vec3 direction = Normalized(targetPosition - Owner().Position());
    ShowDirection(direction);
    return direction;
}

void StateController::ShowDirection(Vec3 direction) const {
    animatorCtrl->SetFloat("MoveX", direction.x);
    animatorCtrl->SetFloat("MoveY", direction.y);
}

void StateController::TargetMove(bool chase, Vec3 targetPosition, float speed) {
    const Vec3 direction = GetDirection(targetPosition);
    // Only the velocity is reversed. With the player to the right and a dodging speed of 2, the
    // body gets (-2, 0) while the animator has been told (1, 0), so the enemy backs off still
    // turned to the player.
    DirectionMove(chase ? direction : -direction, speed);
}

void StateController::DirectionMove(Vec3 direction, float speed) {
    // The speed holds for a direction of length 1; a zero vector stops the enemy, which Charging
    // relies on when it has no direction.
    rg2d->SetVelocity(ToVec2(direction) * speed * speedMultiplier);
}

void StateController::Move2Player() {
    if (target) TargetMove(true, target->Position(), Stats().chaseSpeed);
}

void StateController::Dodge2Player() {
    if (target) TargetMove(false, target->Position(), Stats().dodgeSpeed);
}

void StateController::Return2Birth() {
    if (target) TargetMove(birthPos, Stats().dodgeSpeed);
}

void StateController::Idel() {
    ShowDirection({});
    rg2d->SetVelocity({});
}

void StateController::OnDrawGizmos(Gizmos& gizmos) {
    gizmos.SetColor(currentState->SceneGizmoColor());
    for (const float range : {Stats().lookRange, Stats().chaseRange, Stats().dodgeRange})
        gizmos.Circle(eyes->Position(), range);
}
