/*
 * Drives a level's camera on top of the follow rig that carries it. OnCreate stores the rest and
 * close-up poses in _closeupDatas, and ToTransform and ToEndPos start routines that blend from
 * where the camera is to a pose. Fields of view go through ZoomTo or SetFov, which put them, times
 * fovMultiplier, into targetFov, and OnFrame eases the camera towards that. _squintMode picks
 * between two sets of rest and end poses, and decides whether directions are turned between screen
 * and level.
 */
#include "battle/camera/GameCamera.h"

#include "battle/BattleManager.h"
#include "battle/player/PlayerSystem.h"
#include "engine/animation/FollowRig.h"
#include "engine/content/Fields.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/PostProcessing.h"
#include "framework/App.h"
#include "framework/events/EventManager.h"
#include "framework/settings/SetManager.h"
#include "framework/tools/Checker.h"
#include "level/effects/GlitchEffect.h"
#include "level/effects/ScanEffect.h"

using namespace engine;
using Vexa::App;

namespace {

// Widens for a window either narrower or broader than 9:16. A window of 1080 by 2400 has shape
// 1.25 and gives 1.25; one of 1536 by 2048 has 0.75, which is turned over to about 1.33. A window
// of 1920 by 1080 comes to about 3.16 and is cut to 1.5.
float FovMultiplier(Vec2i window) {
    constexpr float kReferenceShape = 16.0f / 9.0f;
    // Beyond every phone and tablet. A desktop window can be so wide that the view would turn into a fish eye.
    constexpr float kWidest = 1.5f;
    const float shape = static_cast<float>(window.y) / static_cast<float>(window.x) / kReferenceShape;
    return std::min(shape < 1.0f ? 1.0f / shape : shape, kWidest);
}

}  // namespace

void CloseupData::Describe(Fields<CloseupData>& fields) {
    fields.Add("CloseupLocalTf", &CloseupData::CloseupLocalTf)
        .Add("CloseupFov", &CloseupData::CloseupFov)
        .Add("CloseupCurve", &CloseupData::CloseupCurve)
        .Add("CloseupTime", &CloseupData::CloseupTime);
}

void closeupdataStruct::Describe(Fields<closeupdataStruct>& fields) {
    fields.Add("CType", &closeupdataStruct::CType).Add("CData", &closeupdataStruct::CData);
}

void GameCamera::ChapterLook::Describe(Fields<ChapterLook>& fields) {
    fields.Add("post", &ChapterLook::post).Add("scanMat", &ChapterLook::scanMat);
}

// What is not listed here, such as _camTran, fovMultiplier, defultFov and targetFov, is worked out
// while the camera runs.
void GameCamera::Describe(Fields<GameCamera>& fields) {
    fields.Inherit<CameraController>()
        .Add("_followRig", &GameCamera::_followRig)
        .Add("_followShake", &GameCamera::_followShake)
        .Add("_scanEffect", &GameCamera::_scanEffect)
        .Add("_glitchEffect", &GameCamera::_glitchEffect)
        .Add("zoomSpeed", &GameCamera::zoomSpeed)
        .Add("_tran", &GameCamera::_tran)
        .Add("_fov", &GameCamera::_fov)
        .Add("_endTran", &GameCamera::_endTran)
        .Add("_endFov", &GameCamera::_endFov)
        .Add("_tran2", &GameCamera::_tran2)
        .Add("_fov2", &GameCamera::_fov2)
        .Add("_endTran2", &GameCamera::_endTran2)
        .Add("_endFov2", &GameCamera::_endFov2)
        .Add("_CloseupCurve", &GameCamera::_CloseupCurve)
        .Add("_CloseupTime", &GameCamera::_CloseupTime)
        .Add("_endCurve", &GameCamera::_endCurve)
        .Add("_endTime", &GameCamera::_endTime)
        .Add("_closeupRoot", &GameCamera::_closeupRoot)
        .Add("structList", &GameCamera::structList)
        .Add("_chapters", &GameCamera::_chapters);
}

void GameCamera::OnCreate() {
    CameraController::OnCreate();
    // ApplyMode at the end of this method needs both this multiplier and _camTran, so they are set
    // before it.
    fovMultiplier = FovMultiplier(Graphics::WindowSize());
    if (_inst) Log::Error("两个Camera");
    _inst = this;
    _camTran = Cam().Owner();

    App::Event().Add(EventNames::Game::CameraEffect, this, &GameCamera::OnCameraEffect);
    App::Event().Add(EventNames::Set::SquintMode, this, &GameCamera::ApplyMode);

    AddCloseUpData(CloseupType::squintMode, {_tran, _fov, _CloseupCurve, _CloseupTime});
    AddCloseUpData(CloseupType::notSquintMode, {_tran2, _fov2, _CloseupCurve, _CloseupTime});
    for (const closeupdataStruct& closeup : structList) AddCloseUpData(closeup.CType, closeup.CData);
    ApplyMode(App::Set().SquintMode());
}

void GameCamera::OnFrame() {
    // Both values include the multiplier. At 30 degrees a second, easing from 45 to 38 takes about
    // 0.23 real seconds, in slow motion too.
    Cam().SetFieldOfView(MoveTowards(Cam().FieldOfView(), targetFov, zoomSpeed * Time::RealDelta()));
    ReadTestKeys();
}

void GameCamera::ReadTestKeys() {
    if (Input::WasKeyPressed(Key::A)) {
        ToTransform(CloseupType::one);
    } else if (Input::WasKeyPressed(Key::S)) {
        ToTransform(CloseupType::two);
    } else if (Input::WasKeyPressed(Key::D)) {
        ToTransform(CloseupType::three);
    } else if (Input::WasKeyPressed(Key::B)) {
        ToCloseUpBack();
    }
}

void GameCamera::OnCameraEffect(CameraEffectType effect) {
    if (effect == CameraEffectType::EndPos) {
        ToEndPos();
    } else if (effect != CameraEffectType::None && !EnumName(effect).empty()) {
        // The enumerator's own name selects the shake, so renaming one in CameraEffectType changes
        // what is asked of the shaker.
        _followShake->Shake(std::string(EnumName(effect)));
    }
}

// Snaps to the rest pose of the chosen view. The close-up is stopped first, because its routine
// would put the camera back on its own pose in the next frame.
void GameCamera::ApplyMode(bool isSquintMode) {
    coro.Stop();
    _squintMode = isSquintMode;
    const Object& rest = _squintMode ? *_tran : *_tran2;
    _camTran->SetLocalRotation(rest.LocalRotation());
    _camTran->SetLocalPosition(rest.LocalPosition());
    defultFov = _squintMode ? _fov : _fov2;
    SetFov(defultFov);
}

// Chapter 1 uses entry 0. An id outside the list changes nothing.
void GameCamera::SetChapter(int id) {
    if (id < 1 || id > std::ssize(_chapters)) return;
    PostEffects().SetProfile(_chapters[id - 1].post);
    _scanEffect->SetMaterial(_chapters[id - 1].scanMat);
}

// A null target leaves the rig with no targets, since the old ones are removed before the check.
void GameCamera::SetTarget(Ref<Object> target, bool forceCenter) {
    _followRig->RemoveAllTargets();
    if (!target) return;
    AddTarget(target);
    if (forceCenter) CenterOnTargets();
}

void GameCamera::AddTarget(Ref<Object> target) {
    _followRig->AddTarget(target);
}

void GameCamera::RemoveTarget(Ref<Object> target) {
    _followRig->RemoveTarget(target);
}

void GameCamera::ReMoveTarget() {
    SetTarget(App::Battle().playerSystem()->target(), false);
}

void GameCamera::CenterOnTargets() {
    _followRig->CenterOnTargets();
}

// Concerns the rig alone; the moves in this class read the real clock whatever is set here.
void GameCamera::UseUnscaleTime(bool isUsed) {
    _followRig->SetClock(isUsed ? Clock::Real : Clock::Game);
}

// Undoes the multiplier, so that a routine can start from this value and hand it back to SetFov.
// With a multiplier of 1.25, SetFov(40) shows 50 and this returns 40; starting from 50 would show
// 62.5.
float GameCamera::Fov() const {
    return Cam().FieldOfView() / fovMultiplier;
}

// Target and camera get the same value, which leaves OnFrame nothing to ease.
void GameCamera::SetFov(float value) {
    ZoomTo(value);
    Cam().SetFieldOfView(targetFov);
}

// The first pose given for a type stays, and a second one is reported and dropped. To replace a
// pose, call RemoveCloseUpData first.
void GameCamera::AddCloseUpData(CloseupType ctype, CloseupData data) {
    const bool isNew = _closeupDatas.try_emplace(ctype, std::move(data)).second;
    Vexa::Tool::Checker::IsTrue(isNew, "The camera has the pose {} already", EnumName(ctype));
}

// A type without a pose returns early and leaves a running close-up alone.
void GameCamera::ToTransform(CloseupType ctype) {
    const auto pose = _closeupDatas.find(ctype);
    if (pose == _closeupDatas.end()) return;
    // The rig stops short of the level's edges, so the player is seldom in its middle.
    if (const auto player = App::Battle().playerSystem()) _closeupRoot->SetPosition2D(player->target()->Position2D());
    coro.Stop();
    coro = StartRoutine(MoveToCloseup(pose->second));
}

// The pose is taken by value, so the routine keeps its copy even if RemoveCloseUpData erases the
// entry meanwhile. Positions are blended in the owner's space and rotations in the world's, and
// the goal is read anew at each step.
Routine GameCamera::MoveToCloseup(CloseupData pose) {
    const float startFov = Fov();
    const Vec3 startPosition = _camTran->LocalPosition();
    const Quat startRotation = _camTran->Rotation();
    const auto place = [&](float blend) {
        _camTran->SetLocalPosition(Lerp(startPosition, Owner().ToLocal(pose.CloseupLocalTf->Position()), blend));
        _camTran->SetRotation(Slerp(startRotation, pose.CloseupLocalTf->Rotation(), blend));
    };

    for (float timer = 0.0f, share = 0.0f; share < 1.0f; timer += Time::RealDelta()) {
        // The last pass has a share of exactly 1. With a CloseupTime of 0.5, 0.25 seconds give 0.5
        // and 0.52 give 1; a time of 0 gives 1 at once, without dividing by it.
        share = timer < pose.CloseupTime ? timer / pose.CloseupTime : 1.0f;
        const float blend = pose.CloseupCurve.Evaluate(share);
        SetFov(Lerp(startFov, pose.CloseupFov, blend));
        place(blend);
        co_await EndOfFrame();
    }
    // The pose may be moving.
    for (;;) {
        // Holding leaves the field of view alone, so ZoomTo still works during a close-up.
        place(1.0f);
        co_await EndOfFrame();
    }
}

// A close-up would go on holding its pose and fight the end move, hence the stop.
void GameCamera::ToEndPos() {
    coro.Stop();
    if (!App::Battle().IsSuccess()) _glitchEffect->Glitch();
    StartRoutine(MoveToEnd());
}

// Start, goal and view are read once, so a change of mode on the way does not switch the goal. An
// _endTime of 0 skips the loop and leaves the camera where it is.
Routine GameCamera::MoveToEnd() {
    const float startFov = Fov();
    const Vec3 startAngles = _camTran->LocalEuler();
    const Vec3 startPosition = _camTran->LocalPosition();
    const float endFov = _squintMode ? _endFov : _endFov2;
    const Vec3 endAngles = (_squintMode ? _endTran : _endTran2)->LocalEuler();
    const Vec3 endPosition = (_squintMode ? _endTran : _endTran2)->LocalPosition();

    for (float timer = 0.0f; timer < _endTime;) {
        timer += Time::RealDelta();
        // The clamp makes the last step land on the curve's end, as the timer usually overshoots
        // _endTime.
        const float blend = _endCurve.Evaluate(Clamp01(timer / _endTime));
        SetFov(Lerp(startFov, endFov, blend));
        _camTran->SetLocalEuler(Lerp(startAngles, endAngles, blend));
        _camTran->SetLocalPosition(Lerp(startPosition, endPosition, blend));
        co_await EndOfFrame();
    }
}

void GameCamera::ScanEffect(Vec3 pos) {
    _scanEffect->StartFadeIn(pos);
}

Vec2 GameCamera::TransformDirection(Vec2 direction) const {
    if (!_squintMode) return direction;
    // Slides the direction along the line of sight until it lies in the play plane.
    const Vec3 inWorld = _camTran->Rotation() * ToVec3(direction);
    const Vec3 forward = _camTran->Forward();
    // Removing the depth stretches the vector, so it is brought back to the input's length. With a
    // sight line of (0, 0.71, 0.71), stick up is (0, 0.71, -0.71) in the world and slides to (0,
    // 1.41), which becomes (0, 1). The line of sight must not run parallel to the plane, or
    // forward.z is 0.
    return Normalized(ToVec2(inWorld - forward * (inWorld.z / forward.z))) * Length(direction);
}

// The flat view keeps the length, while the tilted one normalises first: (3, 4, 0) stays 5 long in
// the flat view alone. Use the result for its heading.
Vec2 GameCamera::InverseTransformDirection(Vec3 direction) const {
    if (!_squintMode) return ToVec2(direction);
    return ToVec2(Inverse(_camTran->Rotation()) * (Normalized(direction) + _camTran->Forward()));
}
