/*
 * Steers the combat robot frame by frame and takes it in and out of play. Init hands over the
 * player system and Enter enables the robot; until both have run, OnFrame and Damage do nothing.
 * Each frame the fall is stepped, the stick sets the velocity, the body and the animator follow
 * it, and the chosen target decides where the head turns and whether the gun may fire. Show and
 * Hide switch the robot on and off, and Birth plays the drop-in.
 */
#include "battle/robot/RobotController.h"

#include <utility>

#include "battle/BattleManager.h"
#include "battle/camera/GameCamera.h"
#include "battle/flow/GameSceneController.h"
#include "battle/player/PlayerSystem.h"
#include "battle/player/SafeGround.h"
#include "battle/robot/guns/PlayerGun.h"
#include "data/settings/LayerResources.h"
#include "enemies/core/EnemyUtils.h"
#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Log.h"
#include "engine/scene/Gizmos.h"
#include "engine/scene/Scene.h"
#include "framework/App.h"
#include "framework/events/EventManager.h"
#include "framework/input/InputManager.h"
#include "framework/resource/ResourceManager.h"
#include "framework/scene/SceneManager.h"
#include "framework/time/TimeManager.h"

using namespace engine;
using namespace Vexa;

namespace {

constexpr float kBulletTimeScale = 0.05f;
constexpr std::size_t kMostCandidates = 8;

// The drop-in, in real seconds.
constexpr Vec3 kSky{0.0f, 0.0f, -30.0f};
// The four phases add up to 0.5 + 0.4 + 0.5 + 1.1 = 2.5 seconds, the length the header gives for
// Birth.
constexpr float kHoverSeconds = 0.5f;
constexpr float kDropSeconds = 0.4f;
constexpr float kCrouchSeconds = 0.5f;
constexpr float kUnfoldSeconds = 1.1f;

// A zero direction has no angle, so a part keeps its last facing when the robot stops.
void TurnTowards(Object& part, Vec2 direction, float degreesPerSecond) {
    if (direction != Vec2(0.0f)) EnemyUtils::TurnTowards(part, direction, degreesPerSecond);
}

void ShakeCamera() {
    App::Event().Call(EventNames::Game::CameraEffect, CameraEffectType::DeathShake);
}

}  // namespace

void RobotController::Describe(Fields<RobotController>& fields) {
    using Self = RobotController;
    fields.Add("_moveSpeed", &Self::_moveSpeed)
        .Add("_body", &Self::_body)
        .Add("_head", &Self::_head)
        .Add("_animator", &Self::_animator)
        .Add("_inputMax", &Self::_inputMax)
        .Add("_inputDieZone", &Self::_inputDieZone)
        .Add("_bodyRotateSpeed", &Self::_bodyRotateSpeed)
        .Add("_headRotateSpeed", &Self::_headRotateSpeed)
        .Add("_attackRadius", &Self::_attackRadius)
        .Add("_attackAngle", &Self::_attackAngle)
        .Add("_shieldRoot", &Self::_shieldRoot)
        .Add("_lamp", &Self::_lamp)
        .Add("_gun", &Self::_gun)
        .Add("_viewFov", &Self::_viewFov)
        .Add("_useLookForward", &Self::_useLookForward)
        .Add("_lookDistance", &Self::_lookDistance)
        .Add("_lookSpeed", &Self::_lookSpeed)
        .Add("_autoLockEnemy", &Self::_autoLockEnemy)
        .Add("_arrowTrans", &Self::_arrowTrans)
        .Add("_arrowDistance", &Self::_arrowDistance)
        .Add("_checkObserve", &Self::_checkObserve)
        .Add("_gravity", &Self::_gravity)
        .Add("_useGravity", &Self::_useGravity)
        .Add("_checkGround", &Self::_checkGround);
}

void RobotController::OnCreate() {
    _rigid2d = GetComponent<Rigidbody>();
    _collider = GetComponent<CircleCollider>();
    _fall.PlaceAtStart(Owner().Position());
    const auto level = Scene::FindComponent<Controller::GameSceneController>();
    SetCliff(level ? level->HasCliff() : _checkGround);
    _fall.onLeaveGround.Add(this, &RobotController::BeginFall);

    // Made once and toggled from then on. Show reaches it through DisableRevShield, so it must
    // exist before the first Show.
    _revShieldObj = App::Resource().Create("Shield", "TarminRevShield");
    _revShieldObj->SetParent(_shieldRoot, Keep::LocalPose);
    _revShieldObj->SetActive(false);

    if (_useLookForward) {
        _lookTarget = CreateObject("LookTarget", Owner());
        _lookTarget->SetPosition(LookAheadPoint());
    }
    if (_gun) _gun->Init(this);
}

// The first player system stays; later calls change nothing. The stick still waits for Enter,
// because IsInit also asks for _isEnable.
void RobotController::Init(PlayerSystem& playerSystem) {
    if (!std::exchange(_isInit, true)) _playerSystem = playerSystem;
}

void RobotController::Pick() {
    PlayerSystem& player = *App::Battle().playerSystem();
    if (player.current()) player.current()->Hide();
    player.ChangeController(this);
    App::Resource().Create("Particle", "TarminRevParticle", Owner().Position());
}

void RobotController::Enter() {
    _isEnable = true;
    _rigid2d->SetType(BodyType::Dynamic);
    _collider->SetEnabled(true);
    StopMove();
    SetInPlay(true);
    SetLookAhead(true);
    if (const auto camera = GameCamera::Inst()) camera->ZoomTo(_viewFov);
}

void RobotController::Exit() {
    _isEnable = false;
    // With _isEnable off, Walk no longer runs to end bullet time, so it is ended here or the world
    // would stay slow.
    App::Time().OverBulletTime();
    _collider->SetEnabled(false);
    StopMove();
    _rigid2d->SetType(BodyType::Kinematic);
    SetInPlay(false);
    SetLookAhead(false);
    if (const auto camera = GameCamera::Inst()) camera->ZoomBack();
}

void RobotController::PlaceAtStart(Vec3 position) {
    Owner().SetActive(false);
    Owner().SetPosition(position);
    _fall.PlaceAtStart(position);
}

// If the fall reports a death, the robot returns at its last revive position, otherwise it
// reappears where it was hidden. This does not set _isEnable: once Exit has run, Enter is still
// needed before the stick works.
void RobotController::Show() {
    if (_fall.IsDropDied()) Owner().SetPosition(_fall.LastRevivePosition());
    _fall.Reset();
    Owner().SetActive(true);
    DisableRevShield();
    SetInPlay(true);
}

void RobotController::Hide() {
    Owner().SetActive(false);
    SetInPlay(false);
}

void RobotController::SetInPlay(bool isInPlay) {
    // The world is slow so often that a camera on its clock would trail behind.
    if (const auto camera = GameCamera::Inst()) camera->UseUnscaleTime(isInPlay);
    if (isInPlay) {
        _animator->SetBool("Birth", true);
    } else if (_arrowTrans) {
        _arrowTrans->SetActive(false);
    }
    _lamp->SetActive(isInPlay);
    SetGun(isInPlay);
}

void RobotController::SetGun(bool isOn) {
    if (!_gun) return;
    if (isOn) {
        _gun->EnableGun();
    } else {
        _gun->DisableGun();
    }
}

void RobotController::SetLookAhead(bool isOn) {
    const Ref<GameCamera> camera = GameCamera::Inst();
    if (!_lookTarget || !camera) return;
    // Removing it first keeps a second switch-on, such as Enter followed by EndDropIn, from adding
    // the target twice.
    camera->RemoveTarget(_lookTarget);
    if (isOn) camera->AddTarget(_lookTarget);
}

Vec3 RobotController::LookAheadPoint() const {
    return _head->Position() + _head->Up() * _lookDistance;
}

void RobotController::Birth() {
    StartRoutine(DropIn());
}

// All waits use real time. With input off, Walk finds no held stick and may slow the world to
// 0.05, where 2.5 world seconds would take 50 real ones.
Routine RobotController::DropIn() {
    _isDroppingIn = true;
    SetLookAhead(false);
    SetGun(false);
    _playerSystem->SetInputStatus(false);
    _animator->SetBool("Birth", false);
    _animator->Play("not");

    const Vec3 ground = Owner().Position();
    Owner().SetPosition(ground + kSky);
    _dropParticle = App::Resource().Create("Particle", "RobotDrop", Owner().Position());
    _dropParticle->SetActive(false);
    GameCamera::Inst()->ToTransform(CloseupType::one);
    co_await RealSeconds(kHoverSeconds);

    _dropParticle->SetActive(true);
    for (float timer = 0.0f; timer < kDropSeconds;) {
        co_await NextFrame();
        timer += Time::RealDelta();
        Owner().SetPosition(Lerp(ground + kSky, ground, timer / kDropSeconds));
        _dropParticle->SetPosition(Owner().Position());
    }
    App::Resource().Create("Particle", "RobotDropGround", ground);
    ShakeCamera();
    co_await RealSeconds(kCrouchSeconds);

    _dropParticle->Destroy();
    _animator->SetBool("Birth", true);
    co_await RealSeconds(kUnfoldSeconds);

    EndDropIn();
    SetGun(true);
    _playerSystem->SetInputStatus(App::Battle().IsLevelPlaying());
    Log::Info("_Birth 2");
}

void RobotController::EndDropIn() {
    _isDroppingIn = false;
    GameCamera::Inst()->ToCloseUpBack();
    SetLookAhead(true);
}

// The order matters: Walk sets the velocity that TurnBody and an idle TurnHead read, and
// UpdateTarget settles the target that TurnHead aims at.
void RobotController::OnFrame() {
    if (!IsInit()) return;
    if (_lookTarget)
        _lookTarget->SetPosition(MoveTowards(_lookTarget->Position(), LookAheadPoint(), _lookSpeed * Time::Delta()));
    if (_useGravity) _fall.Step(*_playerSystem, {_collider->Radius(), _gravity, kLethalDamage});
    Walk();
    TurnBody();

    if (_autoLockEnemy) UpdateTarget();
    // TurnHead stands first so that the head turns even with auto-lock off; the other way round,
    // || would skip the call.
    const bool fires = TurnHead() || !_autoLockEnemy;
    if (!_gun) return;
    if (fires) {
        _gun->EnableFire();
    } else {
        _gun->DisableFire();
    }
}

void RobotController::Walk() {
    const bool isHeld = _playerSystem->enableInput() && App::Input().GetAxisPress();
    if (_arrowTrans) _arrowTrans->SetActive(isHeld);
    if (!isHeld) {
        if (!_fall.IsDrop() && App::Battle().IsLevelPlaying()) App::Time().StartBulletTime(kBulletTimeScale);
        StopMove();
        return;
    }

    App::Time().OverBulletTime();
    const Vec2 axis = App::Input().GetAxis();
    if (_arrowTrans) PointArrow(axis);
    _rigid2d->SetVelocity(Steer(axis));
}

Vec2 RobotController::Steer(Vec2 axis) {
    if (Length(axis) <= _inputDieZone) return {};
    const Vec2 direction = Normalized(axis);
    App::Event().Call(EventNames::Game::InputDirectionChange, Normalized(_rigid2d->Velocity()), direction);
    const float pace = Length(axis) > _inputMax ? 1.0f : InverseLerp(_inputDieZone, _inputMax, Length(axis));
    return direction * _moveSpeed * pace;
}

void RobotController::PointArrow(Vec2 axis) {
    _arrowTrans->SetRotation(Facing(axis));
    _arrowTrans->SetLocalPosition(Inverse(_arrowTrans->Parent()->Rotation()) * ToVec3(axis * _arrowDistance));
}

// The velocity is divided by _moveSpeed and turned into the robot's own axes, so the animator sees
// a Speed of 1 at full pace, whatever _moveSpeed is set to. A velocity of 2.75 out of 5.5 gives
// 0.5.
void RobotController::TurnBody() {
    const Vec3 stride = Inverse(Owner().Rotation()) * ToVec3(_rigid2d->Velocity() / _moveSpeed);
    _animator->SetFloat("DirectionX", stride.x);
    _animator->SetFloat("DirectionY", stride.y);
    _animator->SetFloat("Speed", Length(stride));
    TurnTowards(*_body, _rigid2d->Velocity(), _bodyRotateSpeed);
}

void RobotController::StopMove() {
    _rigid2d->SetVelocity({});
}

bool RobotController::isMoving() const {
    return _rigid2d->Velocity() != Vec2(0.0f);
}

float RobotController::speedScale() const {
    return Clamp01(Length(_rigid2d->Velocity()) / _moveSpeed);
}

// It stays with its target for as long as it can, however near another enemy comes.
void RobotController::UpdateTarget() {
    if (!_attackTarget || !_attackTarget->IsActive()) {
        _attackTarget = FindTarget();
    } else if (DistanceTo(*_attackTarget) > _attackRadius) {
        Log::Info("不在攻击范围");
        // No new search happens in this frame. The head follows the velocity, the gun gets no
        // leave to fire, and FindTarget runs in the next frame.
        _attackTarget = nullptr;
    } else if (!CanSee(*_attackTarget)) {
        Log::Info("有障碍");
        _attackTarget = nullptr;
    }
}

// The overlap test also finds enemies that merely touch the circle with an edge. The test against
// reach drops those whose centre lies outside; otherwise UpdateTarget would let go of them a frame
// later. Then reach shrinks: with visible enemies at 3, 3.5 and 2, it goes from 4 to 3, stays at
// 3, and ends at 2 with the last one chosen.
Ref<Object> RobotController::FindTarget() const {
    std::vector<Ref<Collider>> candidates =
        Physics::OverlapCircleAll(Owner().Position2D(), _attackRadius, LayerResources::enemy());
    if (candidates.size() > kMostCandidates) candidates.resize(kMostCandidates);

    Ref<Object> nearest;
    float reach = _attackRadius;
    for (const Ref<Collider>& candidate : candidates) {
        Object& enemy = candidate->Owner();
        if (DistanceTo(enemy) > reach || !CanSee(enemy)) continue;
        nearest = enemy;
        reach = DistanceTo(enemy);
    }
    return nearest;
}

float RobotController::DistanceTo(const Object& enemy) const {
    return Distance(Owner().Position2D(), enemy.Position2D());
}

// The ray ends at the enemy's centre, so a wall behind it does not count. Without _checkObserve no
// ray is cast and everything is in sight.
bool RobotController::CanSee(const Object& enemy) const {
    const Vec2 way = enemy.Position2D() - Owner().Position2D();
    return !_checkObserve || !Physics::Raycast(Owner().Position2D(), way, Length(way), LayerResources::wall());
}

bool RobotController::TurnHead() {
    if (!_attackTarget) {
        TurnTowards(*_head, _rigid2d->Velocity(), _headRotateSpeed);
        return false;
    }

    const Vec2 way = _attackTarget->Position2D() - _head->Position2D();
    const float offAim = Angle(ToVec2(_head->Up()), way);
    // Both angles are full cones, so they are halved: at the default 60 and 30 the head snaps
    // below 15 degrees off aim and the gun fires below 30. At 20 degrees the head still turns at
    // _headRotateSpeed while the gun may already fire.
    if (offAim < _attackAngle.y / 2.0f) {
        _head->SetRotation(Facing(way));
    } else {
        TurnTowards(*_head, way, _headRotateSpeed);
    }
    return offAim < _attackAngle.x / 2.0f;
}

void RobotController::SetCliff(bool isOn) {
    _fall.SetCliff(isOn);
}

// Walk does not slow the world again while _fall.IsDrop() holds, so the fall runs at full speed
// even with the stick let go.
void RobotController::BeginFall() {
    App::Time().OverBulletTime();
    App::Resource().CreateWithAudio("Fall");
}

// No hit points are kept here; the damage goes to the player system. Hits count only between Enter
// and Exit, and while _isRevShield is off.
void RobotController::Damage(int blood, Data::DamageType damageType) {
    if (IsInit() && !_isRevShield) _playerSystem->Injured(blood, damageType);
}

void RobotController::OnInjured(bool isDied, int, Data::DamageType) {
    if (!isDied) return;
    if (_isDroppingIn) {
        // Shot out of the sky. It is revived on the ground, under the usual view.
        Owner().SetPosition(ToVec3(Owner().Position2D()));
        // The drop-in destroys the particle before its last 1.1 seconds, and a death can still
        // come in that stretch.
        if (_dropParticle) _dropParticle->Destroy();
        EndDropIn();
    }
    App::Resource().Create("Game", "HurtParticle", Owner().Position());
    Hide();
}

void RobotController::EnableRevShield() {
    if (std::exchange(_isRevShield, true)) return;
    _revShieldObj->SetActive(true);
    App::Resource().Create("Particle", "TarminRevParticle", Owner().Position());
    ShakeCamera();
}

void RobotController::DisableRevShield() {
    _isRevShield = false;
    _revShieldObj->SetActive(false);
}

void RobotController::OnDrawGizmos(Gizmos& gizmos) {
    gizmos.Circle(Owner().Position(), _attackRadius);
    DrawSafeGroundProbes(gizmos, Owner().Position(), _collider->Radius());
}
