#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace engine {
class Animator;
class Rigidbody;
}  // namespace engine
class EnemyMoveAI;
class EnemyWeaponAIControl;
class State;
struct EnemyStatsPara;

// The mind of an enemy that has several phases. Every physics step it runs its current state, whose actions and
// decisions work the enemy's legs, animator and gun through it. It finds those on its own object.
class StateController : public engine::Component {
public:
    static void Describe(engine::Fields<StateController>& fields);

    engine::Ref<State> CurrentState() const { return currentState; }
    // Does nothing for the state that means staying.
    void TransitionToState(engine::Ref<State> nextState);
    // Counts this step into the time spent in the state, and says whether that has reached `duration`.
    bool CheckCountDownElapsed(float duration);
    void OnExitState() { stateTimeElapsed = 0.0f; }

    // What the actions and decisions work with.
    const EnemyStatsPara& Stats() const;
    engine::Object& Eyes() const { return *eyes; }
    engine::Animator& AnimatorCtrl() const;
    engine::Ref<EnemyWeaponAIControl> WeaponAIControl() const { return _weaponAIControl; }
    engine::Ref<EnemyMoveAI> MoveAIAgent() const { return moveAIAgent; }
    engine::Ref<engine::Object> Target() const { return target; }
    // Where it started, or last bumped into a wall.
    engine::Vec3 BirthPos() const { return birthPos; }
    bool IsPlayerAlive() const { return playerAlive; }
    static engine::LayerMask playerLayer();
    static engine::LayerMask blockLayer();

    // The unit vector to that point, which the animator is told too.
    engine::Vec3 GetDirection(engine::Vec3 targetPosition) const;
    // These set a velocity, which lasts until the next. Those that need a target do nothing without one.
    void TargetMove(bool chase, engine::Vec3 targetPosition, float speed);
    void TargetMove(engine::Vec3 targetPosition, float speed) { TargetMove(true, targetPosition, speed); }
    void DirectionMove(engine::Vec3 direction, float speed);
    void Move2Player();
    void Dodge2Player();
    void Return2Birth();
    void Idel();

protected:
    void OnCreate() override;
    void OnPhysicsStep() override;

    bool aiActive = true;
    float speedMultiplier = 1.0f;

private:
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnDrawGizmos(engine::Gizmos& gizmos) override;

    void ShowDirection(engine::Vec3 direction) const;

    engine::Ref<State> currentState;
    engine::Ref<State> remainState;
    engine::Ref<EnemyStatsPara> EnemyStatsParameter;
    engine::Ref<engine::Object> eyes;
    engine::Ref<engine::Animator> animatorCtrl;
    engine::Ref<engine::Object> target;  // the player, unless it is given another

    engine::Ref<EnemyWeaponAIControl> _weaponAIControl;
    engine::Ref<EnemyMoveAI> moveAIAgent;
    engine::Ref<engine::Rigidbody> rg2d;
    float stateTimeElapsed = 0.0f;
    engine::Vec3 birthPos{};
    bool playerAlive = true;
};
