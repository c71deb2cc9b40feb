#pragma once

#include <optional>

#include "battle/player/IPlayerController.h"
#include "battle/player/PitFall.h"
#include "battle/skills/ISkillHandler.h"
#include "battle/skills/SkillSet.h"
#include "engine/scene/Component.h"
#include "framework/combat/ICombatController.h"

namespace engine {
class CircleCollider;
class ParticleSystem;
class Rigidbody;
}  // namespace engine

namespace Vexa::Player {

// The ball. It rolls at a steady speed, bounces off walls and kills the enemies it touches. The player holds the
// stick to aim and lets go to send it that way. Cannons throw it on flights, and in a level with pits it can fall.
//
// Under the rebound rule it may strike only after a bounce: a direct hit kills the ball instead.
//
// RoleController.cpp has its life and its steering, RoleControllerCombat.cpp its contacts and damage, and
// RoleControllerFlight.cpp its flights and falls.
class RoleController : public engine::Component,
                       public IPlayerController,
                       public ISkillHandler,
                       public ICombatController {
public:
    static void Describe(engine::Fields<RoleController>& fields);

    // As the player's controller.

    engine::Object& gameObject() const override { return Owner(); }
    bool IsInit() const override { return _playerSystem && _isEnable; }
    void Init(PlayerSystem& playerSystem) override;
    void Enter() override;
    void Exit() override;
    void PlaceAtStart(engine::Vec3 position) override;
    // Where it is, or at the last safe point after a death in a fall or a flight.
    void Show() override;
    // At rest, unshielded and steerable.
    void Show(engine::Vec3 position);
    void Hide() override;
    void SetInputStatus(bool isEnable);
    void ResetInput();

    // Motion.

    // What this frame has given the body.
    engine::Vec2 Velocity() const { return _velocity; }
    void SetVelocity(engine::Vec2 velocity);
    void AppendOnceVelocity(engine::Vec2 velocity) { _appendOnceVelocity += velocity; }
    void SetPosition(engine::Vec2 position) override;
    void StopMove() override;
    bool isMoving() const override;
    float speedScale() const override;
    float Radius() const override;
    float InputDieZoom() const override { return _inputDieZoom; }
    bool UseLimit() const override { return _useLimit; }
    void SetUseLimit(bool useLimit) { _useLimit = useLimit; }
    // In a bullet-time room the world is slow and the ball is not.
    bool UseHappiness() const override { return _useHappiness; }
    void SetUseHappniess(bool isUse);

    // What it wears and holds.

    Data::RoleInfo& Info() const override;
    void UpdateInfo();
    void UpdateRole();
    void UpdateSkin();
    void UpdateTrail();
    void UpdateShield();
    void PowerReSet();
    void ReRoleShader();

    void AddSkill(const std::string& skillName) override { _skills.Add(skillName, *_skillRoot); }
    void RemoveSkill(const std::string& skillName) override { _skills.Remove(skillName); }
    void RemoveAllSkills() { _skills.RemoveAll(); }
    void RestoreSkill() { _skills.Restore(); }
    engine::Ref<SkillBase> GetSkill(const std::string& skillName) const override;
    std::vector<std::string> GetSkillNames() const { return _skills.Names(); }
    std::vector<std::string> GetNotUpSkillNames() const;

    // Combat.

    ::CombatType CombatType() const override { return ::CombatType::Player; }
    void Damage(int blood, Data::DamageType damageType) override;
    void PushByBlast(engine::Vec2 direction, float speed) override;
    void OnInjured(bool isDied, int blood, Data::DamageType damageType) override;
    bool IsGod() const { return _isGod; }
    void SetGod(bool isGod) { _isGod = isGod; }
    void SetDamageImmunity(Data::DamageType damageImmunity) { _damageImmunity = damageImmunity; }
    bool IsShield() const override { return _isShield; }
    void EnableShield() override;
    void DisableShield(bool isEffect) override;
    bool IsRevShield() const { return _isRevShield; }
    void EnableRevShield() override;
    void DisableRevShield() override;
    // Whether touching an enemy now would kill the enemy rather than the ball.
    bool MayStrike() const;
    // While on, the ball sweeps through enemies and bricks instead of bouncing off them.
    bool isAcross() const override { return _isAcross; }
    void SetAcross(bool isUse);
    void SetAcrossBetweenFlights(bool isUse) override;

    // Flights. One keeps the speed it was given and passes through enemies, until the player steers or `time`
    // seconds have gone by without a bounce.

    void OnCannonAttack(float time, bool isGod, bool useParticle);
    // Also gives the stick back whenever the finger lifts, until CloseCheckAreaCannonInput.
    void OnAreaCannonAttack(float time, bool isGod, Data::DamageType damageImmunity);
    void CloseCheckAreaCannonInput() { _areaInputCheck.Stop(); }
    void CannonAttackStop();
    // Ends a flight for a mechanism that is about to hold or relaunch the ball, so it goes on passing through.
    void OffCannonSta();
    bool IsCannon() const { return isCannon; }
    float CannonTime() const { return _cannonTime; }
    float CannonTimer() const { return _cannonTimer; }

    engine::Hook<> StartCannonEvent;
    engine::Hook<> StopCannonEvent;

    // Falls.

    void SetCliff(bool isOn);
    // A flying ball crosses pits.
    void SetFly(bool isFly) { _isFly = isFly; }
    bool UseGravity() const override { return _useGravity; }
    void SetUseGravity(bool useGravity) { _useGravity = useGravity; }
    bool isOnGround() const { return _fall.IsOnGround(); }
    // It has left the ground for good, and touches nothing but walls and the sides of the pit.
    bool isDrop() const { return _fall.IsDrop(); }

private:
    void OnCreate() override;
    void OnPhysicsStep() override { _speedBonus = 0.0f; }
    void OnFrame() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnDrawGizmos(engine::Gizmos& gizmos) override;

    void UpdateInput();
    void FollowStick();
    void Steer(engine::Vec2 stick);
    void PowerEvent(engine::Vec2, engine::Vec2);
    void LimitVelocity();
    void ApplyVelocity();
    void Roll();
    void ComeToRest();
    engine::Routine SpeedUpForRoom();

    void UpdateLayer();
    void Strike(const engine::Object& victim) const;
    void TouchEnemy(const engine::Object& enemy, int selfDamage);
    void ShowImpact();
    void ShowHardImpact();
    void SweepAcross();
    engine::Routine RecoverFromHit();

    void BeginFlight(float time, bool showsFire);
    void ReturnAcross();
    void OnSteeredInFlight(engine::Vec2, engine::Vec2) { CannonAttackStop(); }
    engine::Routine TimeFlight(bool showsFire);
    engine::Routine CheckAreaCannonInput();

    // What the ball makes of its fall: it leaves play and says so, and it strikes the bottom of the pit.
    void BeginFall();
    void Land(engine::Vec3 position);

    engine::Ref<engine::Object> _skillRoot;
    engine::Ref<engine::Object> _modelRoot;  // rolls
    engine::Ref<engine::Object> _trailRoot;
    engine::Ref<engine::Object> _shieldRoot;
    engine::Ref<engine::Object> _forwardRoot;            // faces the way the ball goes
    engine::Ref<engine::ParticleSystem> _speedParticle;  // in flight
    engine::Ref<engine::ParticleSystem> _hitParticle;
    engine::Ref<engine::ParticleSystem> _angleParticle;  // while a rebound ball may strike
    float _inputDieZoom = 0.3f;                          // the stick's dead zone
    float _ballRpm = 0.2f;                               // turns of the skin for each unit travelled
    float _damageGodTime = 0.25f;                        // seconds of safety after a hit
    float _limitLerpSpeed = 5.0f;
    float _gravity = 1.0f;
    int _damageValue = kLethalDamage;
    int _damageSelfValue = kLethalDamage;

    engine::Ref<PlayerSystem> _playerSystem;
    engine::Ref<engine::Rigidbody> _rigid2d;
    engine::Ref<engine::CircleCollider> _circleCollider2d;
    engine::Ref<engine::Object> _skinObj;
    engine::Ref<engine::Object> _trailObj;
    engine::Ref<engine::Object> _shieldObj;
    engine::Ref<engine::Object> _revShieldObj;
    SkillSet _skills{*this};
    bool _isEnable = false;  // it is the current controller

    // The stick.
    bool _axisPress = false;
    bool _axisDown = false;
    bool _axisUp = false;
    engine::Vec2 _axis{};
    engine::Vec2 _inputAxis{};  // in the last frame it was held

    // Motion.
    engine::Vec2 _velocity{};
    engine::Vec2 _appendOnceVelocity{};
    engine::Vec3 _lastPosition{};
    float _stayVelocity = 0.0f;  // the speed that is kept while _useLimit is off
    float _speedBonus = 0.0f;    // a one-frame bonus, kept over short frames until a physics step has used it
    bool _useLimit = true;
    bool _useHappiness = false;
    engine::JobHandle _roomSpeedUp;

    // Combat.
    bool _isGod = false;
    bool _isShield = false;
    bool _isRevShield = false;
    bool _isSafeAttack = false;  // it has bounced since it was last steered
    bool _isAcross = false;
    Data::DamageType _damageImmunity = Data::DamageType::None;

    // Flights.
    bool isCannon = false;
    std::optional<bool> OlsIsAcross;  // from before the first of a chain of launches
    float _cannonTime = 3.0f;
    float _cannonTimer = 0.0f;
    engine::JobHandle _flightTimer;
    engine::JobHandle _areaInputCheck;

    // Falls.
    bool _useGravity = true;
    bool _isFly = false;
    PitFall _fall{*this};
};

}  // namespace Vexa::Player
