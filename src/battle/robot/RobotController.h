#pragma once

#include "battle/player/IPlayerController.h"
#include "battle/player/PitFall.h"
#include "battle/robot/IPickUp.h"
#include "engine/scene/Component.h"
#include "framework/combat/ICombatController.h"

namespace engine {
class Animator;
class CircleCollider;
class Rigidbody;
}  // namespace engine

class PlayerGun;

// The small combat robot that some levels give the player in place of the ball. It walks where the stick points,
// and the world all but stops while the stick is let go. Its head finds the nearest enemy in sight by itself, and
// tells the gun when to fire.
class RobotController : public engine::Component, public IPlayerController, public ICombatController, public IPickUp {
public:
    static void Describe(engine::Fields<RobotController>& fields);

    engine::Object& gameObject() const override { return Owner(); }
    bool IsInit() const override { return _isInit && _isEnable; }
    void Init(PlayerSystem& playerSystem) override;
    void Enter() override;
    void Exit() override;
    // It stays out of sight until it is shown.
    void PlaceAtStart(engine::Vec3 position) override;
    void Show() override;
    // Drops in from the sky under a close-up. The stick and the gun are dead for those 2.5 real seconds.
    void Birth() override;
    void Hide() override;
    void OnInjured(bool isDied, int blood, Vexa::Data::DamageType damageType) override;
    void EnableRevShield() override;
    void DisableRevShield() override;
    void StopMove() override;
    bool isMoving() const override;
    float speedScale() const override;

    ::CombatType CombatType() const override { return ::CombatType::Player; }
    void Damage(int blood, Vexa::Data::DamageType damageType) override;

    // It takes over from whatever the player was steering, which vanishes.
    void Pick() override;

    float MoveSpeed() const { return _moveSpeed; }
    // How near an enemy has to be for the head to aim at it. The gun reaches at least as far.
    float AttackRadius() const { return _attackRadius; }
    engine::Ref<engine::Object> AttackTarget() const { return _attackTarget; }
    bool SeesThroughWalls() const { return !_checkObserve; }
    // Whether the level has pits to fall into.
    void SetCliff(bool isOn);

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDrawGizmos(engine::Gizmos& gizmos) override;

    void Walk();
    engine::Vec2 Steer(engine::Vec2 axis);
    void PointArrow(engine::Vec2 axis);
    void TurnBody();

    void UpdateTarget();
    engine::Ref<engine::Object> FindTarget() const;
    float DistanceTo(const engine::Object& enemy) const;
    bool CanSee(const engine::Object& enemy) const;
    // Answers whether the target was in the fire cone before the turn.
    bool TurnHead();

    // What the robot makes of going over the edge: the world back at full speed, and a falling whistle.
    void BeginFall();

    engine::Routine DropIn();
    void EndDropIn();

    // What Enter and Show both switch on, and Exit and Hide off.
    void SetInPlay(bool isInPlay);
    void SetGun(bool isOn);
    void SetLookAhead(bool isOn);
    engine::Vec3 LookAheadPoint() const;

    float _moveSpeed = 5.5f;
    engine::Ref<engine::Object> _body;  // faces the way it walks
    engine::Ref<engine::Object> _head;  // aims along its up axis
    engine::Ref<engine::Animator> _animator;
    // The speed grows from nothing to full between these two lengths of the stick.
    float _inputDieZone = 0.1f;
    float _inputMax = 0.2f;
    float _bodyRotateSpeed = 2.0f;  // degrees a second
    float _headRotateSpeed = 6.0f;
    float _attackRadius = 4.0f;
    // The full angles of two cones: the gun fires at a target in the first, and the head snaps onto one in the second.
    engine::Vec2 _attackAngle{60.0f, 30.0f};
    engine::Ref<engine::Object> _shieldRoot;
    engine::Ref<engine::Object> _lamp;  // lit only in play, since a picture has room for one point light
    engine::Ref<PlayerGun> _gun;        // there may be none
    float _viewFov = 18.0f;
    // The camera also follows a point ahead of the head.
    bool _useLookForward = false;
    float _lookDistance = 4.0f;
    float _lookSpeed = 30.0f;
    bool _autoLockEnemy = true;               // if not, it fires all the time, the way it walks
    engine::Ref<engine::Object> _arrowTrans;  // shows the stick, if there is one
    float _arrowDistance = 3.0f;
    bool _checkObserve = true;  // whether walls hide enemies
    float _gravity = 1.0f;
    bool _useGravity = true;
    bool _checkGround = true;  // whether there are pits, in a scene without a level to say

    engine::Ref<engine::Rigidbody> _rigid2d;
    engine::Ref<engine::CircleCollider> _collider;
    engine::Ref<PlayerSystem> _playerSystem;
    engine::Ref<engine::Object> _attackTarget;
    engine::Ref<engine::Object> _lookTarget;
    engine::Ref<engine::Object> _revShieldObj;
    engine::Ref<engine::Object> _dropParticle;  // during the drop-in
    bool _isDroppingIn = false;
    bool _isInit = false;
    bool _isEnable = false;
    bool _isRevShield = false;
    PitFall _fall{*this};
};
