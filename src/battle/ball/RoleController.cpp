/*
 * Drives the ball. Each frame it reads the stick, gives the direction from physics the role's
 * speed, lets limits, falling and boosts change the result and writes it back to the rigid body.
 * The stick steers when it is let go: Steer sets the new direction and announces it to skills and
 * cues. Init must come first, since the player system supplies the role's data and the input
 * state; Enter, Exit, Show and Hide then move the ball in and out of play. Skin, trail and shields
 * are separate objects that Wear puts under their roots.
 */
#include "battle/ball/RoleController.h"

#include "battle/BattleManager.h"
#include "battle/ball/TrailController.h"
#include "battle/player/PlayerSystem.h"
#include "battle/skills/SkillBase.h"
#include "data/DataManager.h"
#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Log.h"
#include "engine/render/effects/ParticleSystem.h"
#include "framework/App.h"
#include "framework/events/EventManager.h"
#include "framework/input/InputManager.h"
#include "framework/resource/ResourceManager.h"
#include "framework/time/TimeManager.h"
#include "framework/tools/Checker.h"

using namespace engine;

namespace Vexa::Player {
namespace {

// Every role gets these; UpdateRole adds the role's own skill after them.
constexpr std::array kStandardSkills{"BulletTime", "MovingDirection", "AttackToClearSmall"};

// Replaces what `worn` points at by a new object under `root`.
void Wear(Ref<Object>& worn, const std::string& type, const std::string& name, Object& root) {
    if (worn) worn->DestroyNow();
    // The old object is gone by now and the new one is used at once, so callers with a name from
    // the data check that its prefab exists first.
    worn = App::Resource().Create(type, name);
    worn->SetParent(root, Keep::LocalPose);
}

}  // namespace

void RoleController::Describe(Fields<RoleController>& fields) {
    fields.Add("_skillRoot", &RoleController::_skillRoot)
        .Add("_modelRoot", &RoleController::_modelRoot)
        .Add("_trailRoot", &RoleController::_trailRoot)
        .Add("_shieldRoot", &RoleController::_shieldRoot)
        .Add("_forwardRoot", &RoleController::_forwardRoot)
        .Add("_speedParticle", &RoleController::_speedParticle)
        .Add("_hitParticle", &RoleController::_hitParticle)
        .Add("_angleParticle", &RoleController::_angleParticle)
        .Add("_inputDieZoom", &RoleController::_inputDieZoom)
        .Add("_ballRpm", &RoleController::_ballRpm)
        .Add("_damageGodTime", &RoleController::_damageGodTime)
        .Add("_limitLerpSpeed", &RoleController::_limitLerpSpeed)
        .Add("_gravity", &RoleController::_gravity)
        .Add("_damageValue", &RoleController::_damageValue)
        .Add("_damageSelfValue", &RoleController::_damageSelfValue);
}

void RoleController::OnCreate() {
    _rigid2d = GetComponent<Rigidbody>();
    _circleCollider2d = GetComponent<CircleCollider>();

    // The ids in the event are ignored. UpdateRole reads the role from Info(), so the data must
    // have changed before the event goes out.
    App::Event().Add(EventNames::Player::Role, this, [this](int, int) {
        Log::Info("UpdateRole");
        UpdateRole();
    });
    App::Event().Add(EventNames::Player::Trail, this, [this](int, int) {
        Log::Info("UpdateTrail");
        UpdateTrail();
    });
    App::Event().Add(EventNames::Game::PickSkill, this, &RoleController::AddSkill);
    App::Event().Add(EventNames::Game::LevelStart, this, &RoleController::PowerReSet);
    App::Event().Add(EventNames::Game::LevelStart, this, &RoleController::ReRoleShader);

    onInputDirectChanged.Add(this, &RoleController::PowerEvent);
    onHitCollisionWall.Add(this, [this](const Collision&) {
        if (isCannon) _cannonTimer = 0.0f;
    });
    _fall.onLeaveGround.Add(this, &RoleController::BeginFall);
    _fall.onLand.Add(this, &RoleController::Land);
}

void RoleController::OnDestroy() {
    // The ball can be destroyed without having been through Init, or after the app has gone, so
    // both are tested first.
    if (App::IsInit() && _playerSystem) RemoveAllSkills();
}

void RoleController::Init(PlayerSystem& playerSystem) {
    // A second call does nothing; the first player system stays.
    if (_playerSystem) return;
    _playerSystem = playerSystem;
    // Must come before Hide, which clears the trail through ComeToRest and so needs the trail
    // object to exist.
    UpdateInfo();
    Hide();
}

void RoleController::Enter() {
    _isGod = false;
    _isEnable = true;
    _rigid2d->SetType(BodyType::Dynamic);
}

void RoleController::Exit() {
    _isGod = true;
    _isEnable = false;
    // A kinematic body ignores forces but still moves by its velocity, so StopMove below has to
    // clear that as well.
    _rigid2d->SetType(BodyType::Kinematic);
    RestoreSkill();
    StopMove();
}

void RoleController::PlaceAtStart(Vec3 position) {
    Owner().SetPosition(position);
    _fall.PlaceAtStart(position);
}

void RoleController::Show() {
    // After a fatal drop the ball's own position is where it fell, so it comes back at the last
    // revive position.
    Show(_fall.IsDropDied() ? _fall.LastRevivePosition() : Owner().Position());
}

void RoleController::Show(Vec3 position) {
    Owner().SetPosition(position);
    Owner().SetActive(true);
    // Comes after the move, so that clearing the trail also drops any streak between the old place
    // and the new one.
    ComeToRest();
    // Keeps the next frame from taking the jump to the new place for movement.
    _lastPosition = position;
    _useLimit = true;
    ResetInput();
    SetInputStatus(true);

    _isGod = false;
    _damageImmunity = Data::DamageType::None;
    DisableShield(false);
    DisableRevShield();
    if (!isCannon) ReturnAcross();

    _useGravity = true;
    _isFly = false;
    _fall.Reset();
    UpdateLayer();
    SetCliff(App::Battle().hasCliff());
    // Listeners may still be in the state of an earlier fall, so both events tell them that the
    // ball is on the ground again.
    App::Event().Call(EventNames::Player::RoleGroundState, true);
    App::Event().Call(EventNames::Player::RoleDropState, false);
}

void RoleController::Hide() {
    RestoreSkill();
    Owner().SetActive(false);
    ComeToRest();
    _isGod = true;
    // Stops the room's speed-up too, or the raised MoveSpeedScale would still be there at the next
    // Show.
    SetUseHappniess(false);
}

void RoleController::ComeToRest() {
    _rigid2d->SetVelocity({});
    // The bonus carries over from frame to frame, so without this the ball would start its next
    // run with the old one.
    _speedBonus = 0.0f;
    _trailObj->GetComponent<TrailController>()->Clear();
    _isSafeAttack = false;
    _angleParticle->Owner().SetActive(false);
    _speedParticle->Owner().SetActive(false);
}

void RoleController::OnFrame() {
    if (!IsInit()) return;
    UpdateInput();

    // Physics gives the direction, and the ball the speed.
    _velocity = Normalized(_rigid2d->Velocity()) * Info().MoveSpeed();
    if (_useLimit) LimitVelocity();
    if (_useGravity && !_isFly) _fall.Step(*_playerSystem, {Radius(), _gravity, _damageSelfValue});
    // Comes after the limit and before ApplyVelocity: while _useLimit is on, a release in this
    // frame replaces the direction from physics and reaches the body in the same frame.
    FollowStick();
    ApplyVelocity();
    Roll();

    if (_isAcross && !isDrop()) SweepAcross();
    // Updated last, so that the steps above can still read where the ball was a frame ago.
    _lastPosition = Owner().Position();
}

void RoleController::SetInputStatus(bool isEnable) {
    _playerSystem->SetInputStatus(isEnable);
}

void RoleController::ResetInput() {
    _axisPress = _axisDown = _axisUp = false;
    _axis = {};
}

void RoleController::UpdateInput() {
    if (_playerSystem->enableInput()) {
        InputManager& input = App::Input();
        _axisPress = input.GetAxisPress();
        _axis = input.GetAxis();
        _axisDown = input.GetAxisDown();
        _axisUp = input.GetAxisUp();
    } else {
        // Losing the stick counts as letting go of it.
        const bool wasHeld = _axisPress;
        // Clears _axisUp as well, so the release is set after it. In the next frame _axisPress is
        // already false, and the release is not repeated.
        ResetInput();
        _axisUp = wasHeld;
    }
}

void RoleController::FollowStick() {
    if (_axisPress) {
        onAxisPress();
        // Kept because the release steers by the last value seen while held; _axis itself may be
        // back at zero in that frame.
        _inputAxis = _axis;
        onAxisValueUpdate(_axis);
    }
    if (_axisDown) onAxisDown();
    if (_axisUp) {
        onAxisUp();
        // Keeps the rounding of the camera's mapping from carrying a stick at the very edge over it.
        constexpr float kRounding = 1e-6f;
        // Used up, or a tap too short for any frame to see it held would steer the same way again.
        const Vec2 stick = std::exchange(_inputAxis, {});
        // With _inputDieZoom at 0.2, a stick of length 0.2 is dropped and one of 0.3 steers.
        if (Length(stick) > _inputDieZoom + kRounding) Steer(stick);
    }
}

// Only the stick's direction counts, not how far it is pushed: at a speed of 10, (0.3, 0.4) gives
// (6, 8). The body keeps its old velocity until ApplyVelocity runs, so a listener that reads the
// body still sees the old one.
void RoleController::Steer(Vec2 stick) {
    const Vec2 oldVelocity = _rigid2d->Velocity();
    const Vec2 newVelocity = Normalized(stick) * Info().MoveSpeed();
    _velocity = newVelocity;
    _isSafeAttack = false;
    _angleParticle->Owner().SetActive(false);
    _isFly = false;
    // The flags above are cleared before the listeners run, so what a listener sets in answer is
    // kept.
    onInputDirectChanged(oldVelocity, newVelocity);
    App::Event().Call(EventNames::Game::InputDirectionChange, oldVelocity, newVelocity);
}

// Eases the speed into the range from MoveSpeed to MaxMoveSpeed. With 8 and 12, a speed of 5 heads
// for 8, 10 stays and 15 heads for 12. If the frame time times _limitLerpSpeed is 0.1, 15 becomes
// 14.7 in one frame. OnFrame passes the speed in as MoveSpeed already, so there the ceiling is
// what can bring it down.
void RoleController::LimitVelocity() {
    const float speed = Length(_velocity);
    const float ceiling = Info().MaxMoveSpeed();
    const float target = speed > ceiling ? ceiling : std::max(speed, Info().MoveSpeed());
    constexpr float kCloseEnough = 0.001f;
    const float share = std::abs(speed - target) < kCloseEnough ? 1.0f : Time::Delta() * _limitLerpSpeed;
    _velocity = Normalized(_velocity) * Lerp(speed, target, share);
}

void RoleController::ApplyVelocity() {
    Data::RoleInfo& role = Info();
    // A new bonus replaces the old one and does not add to it. A frame without one keeps the last,
    // until ComeToRest clears it.
    if (role.MoveSpeedAppendFrame != 0.0f) _speedBonus = std::exchange(role.MoveSpeedAppendFrame, 0.0f);
    _velocity += Normalized(_velocity) * _speedBonus;
    _velocity += std::exchange(_appendOnceVelocity, {});
    // With the limit off, the ball keeps its last stored speed in the direction that physics
    // gives; this replaces the sums above.
    if (!_useLimit) _velocity = Normalized(_rigid2d->Velocity()) * _stayVelocity;
    _stayVelocity = Length(_velocity);
    // A forced direction holds for one frame, as the exchange empties it. It turns the ball and
    // keeps its speed: at 5, a direction of (0, 2) gives (0, 5).
    if (const auto direction = std::exchange(role.Direction, std::nullopt))
        _velocity = Normalized(*direction) * _stayVelocity;
    _rigid2d->SetVelocity(_velocity);
}

void RoleController::Roll() {
    // A ball at rest has neither an axle nor a direction to face, so both rotations stay as they
    // are.
    if (_velocity == Vec2(0.0f)) return;
    const Vec3 axle(_velocity.y, -_velocity.x, 0.0f);
    // Despite its name, _ballRpm works as turns per unit of distance: 0.5 at speed 4 over 0.02
    // seconds gives 14.4 degrees.
    const float degrees = _ballRpm * 360.0f * Length(_velocity) * Time::Delta();
    // The new turn is multiplied on the left, so it goes around the axle as it lies in the world
    // and not around one that has rolled along with the model.
    _modelRoot->SetRotation(AngleAxis(degrees, axle) * _modelRoot->Rotation());
    _forwardRoot->SetRotation(Facing(_velocity));
}

void RoleController::SetVelocity(Vec2 velocity) {
    _rigid2d->SetVelocity(velocity);
    // Stored as well, because ApplyVelocity takes the speed from here while the limit is off.
    _stayVelocity = Length(velocity);
}

void RoleController::SetPosition(Vec2 position) {
    _rigid2d->SetPosition(position);
}

void RoleController::StopMove() {
    _velocity = {};
    _rigid2d->SetVelocity({});
}

bool RoleController::isMoving() const {
    return _rigid2d->Velocity() != Vec2(0.0f);
}

float RoleController::speedScale() const {
    return InverseLerp(0.0f, Info().MoveSpeed(), Length(_rigid2d->Velocity()));
}

float RoleController::Radius() const {
    return _circleCollider2d->Radius();
}

void RoleController::SetUseHappniess(bool isUse) {
    _useHappiness = isUse;
    // Stopped before anything else, so a routine still waiting from an earlier call cannot raise
    // the scale after it has been reset.
    _roomSpeedUp.Stop();
    if (!isUse) Info().MoveSpeedScale = 1.0f;
    if (_axisPress) return;  // The player is in bullet time already; letting go settles the rest.

    if (isUse) {
        _roomSpeedUp = StartRoutine(SpeedUpForRoom());
        App::Time().StartBulletTime(Info().Data().BulletTime);
    } else {
        App::Time().OverBulletTime();
    }
    App::Event().Call(EventNames::Game::BulletTimeStatus, isUse);
}

// Waits for the world to slow down, or the ball would shoot ahead.
Routine RoleController::SpeedUpForRoom() {
    co_await EndOfFrame();
    co_await EndOfFrame();
    // The stick is tested again, as the player may have taken it during the two frames of waiting.
    // A BulletTime of 0.25 makes the ball four times as fast, which evens out the slowed world;
    // the value must not be zero.
    if (!_axisPress) Info().MoveSpeedScale = 1.0f / Info().Data().BulletTime;
}

// Dereferences the player system without a test, so it and everything that reads the role's data
// work only after Init.
Data::RoleInfo& RoleController::Info() const {
    return _playerSystem->Info();
}

void RoleController::PowerEvent(Vec2, Vec2) {
    Info().UsePower(1);
}

void RoleController::PowerReSet() {
    Info().UsePower(-1);
}

void RoleController::UpdateInfo() {
    UpdateRole();
    UpdateShield();
    UpdateTrail();
}

void RoleController::UpdateRole() {
    // This also runs on later role changes, when the ball still carries the skills of the role
    // before.
    RemoveAllSkills();
    for (const char* skill : kStandardSkills) AddSkill(skill);
    if (const std::string& own = Info().Data().SkillName; !own.empty()) AddSkill(own);
    UpdateSkin();
}

void RoleController::UpdateSkin() {
    const Data::ItemData* item = App::Data().LoadItem(Info().RoleId());
    const std::string name = item ? item->ResourceName : std::string();
    // Checked before Wear, which gives up the old skin before it asks for the new one.
    Tool::Checker::NotNull(App::Resource().GetPrefab("SkinBall", name),
                           "UpdateSkin is error: SkinBall is not exsit {0}", name);
    Wear(_skinObj, "SkinBall", name, *_modelRoot);
}

void RoleController::UpdateTrail() {
    const Data::ItemData* item = App::Data().LoadItem(Info().TrialId());
    // The item is dereferenced in the next statement, so it has to be checked before the prefab
    // is.
    Tool::Checker::NotNull(item, "不存在拖尾物品ID：{0}", Info().TrialId());
    Tool::Checker::NotNull(App::Resource().GetPrefab("Trail", item->ResourceName),
                           "UpdateTrail is error: Trail is not exsit {0}", item->ResourceName);
    Wear(_trailObj, "Trail", item->ResourceName, *_trailRoot);
    _trailObj->GetComponent<TrailController>()->Clear();
}

void RoleController::UpdateShield() {
    Wear(_shieldObj, "Shield", "Default", *_shieldRoot);
    Wear(_revShieldObj, "Shield", "RevShield", *_shieldRoot);
    // New shield objects take their state from the flags, so rebuilding them does not switch a
    // shield on or off.
    _shieldObj->SetActive(_isShield);
    _revShieldObj->SetActive(_isRevShield);
}

Ref<SkillBase> RoleController::GetSkill(const std::string& skillName) const {
    const Ref<SkillBase> skill = _skills.Find(skillName);
    // A missing skill is only logged; the caller gets an empty reference and has to test it.
    if (!skill) Log::Warning("Role not exist this skill:{0}", skillName);
    return skill;
}

std::vector<std::string> RoleController::GetNotUpSkillNames() const {
    std::vector<std::string> names = GetSkillNames();
    // Removes the names whose skill has an UpResidue above 0, so those at 0 or below remain. The
    // result of Find is not tested, so GetSkillNames may only give names that _skills holds.
    std::erase_if(names, [this](const std::string& name) { return _skills.Find(name)->UpResidue() > 0; });
    return names;
}

}  // namespace Vexa::Player
