/*
 * Runs a checkpoint that fires at a touch and then moves a look point for the camera to follow.
 * Trigger places the ball, closes the wall, makes the listed checkpoints ready again and starts
 * the Look routine. That routine glides the look point to its original place, holds until steering
 * clears _looking, then glides back to the player and gives up the camera target.
 */
#include "battle/tutorial/TeachPoint.h"

#include "battle/BattleManager.h"
#include "battle/camera/GameCamera.h"
#include "battle/player/PlayerSystem.h"
#include "engine/content/Fields.h"
#include "engine/time/Time.h"
#include "framework/App.h"
#include "framework/events/EventManager.h"

using namespace engine;
using namespace Vexa;

namespace {

constexpr float kLookDelay = 0.3f;  // real seconds

IPlayerController& CurrentPlayer() {
    return *App::Battle().playerSystem()->current();
}

}  // namespace

void TeachPoint::Describe(Fields<TeachPoint>& fields) {
    fields.Add("_revivePoint", &TeachPoint::_revivePoint)
        .Add("_lookPoint", &TeachPoint::_lookPoint)
        .Add("_wall", &TeachPoint::_wall)
        .Add("_teachs", &TeachPoint::_teachs)
        .Add("_lerpTime", &TeachPoint::_lerpTime);
}

void TeachPoint::OnCreate() {
    // Look moves this very object about, so its original place must be saved first.
    _lookPosition = _lookPoint->Position();
    App::Event().Add(EventNames::Game::InputDirectionChange, this, [this](Vec2, Vec2) { _looking = false; });
}

void TeachPoint::OnTriggerEnter(Collider&) {
    if (!std::exchange(_isUsed, true)) Trigger();
}

void TeachPoint::Trigger() {
    App::Battle().SetRevivePosition(_revivePoint->Position());
    CurrentPlayer().StopMove();
    CurrentPlayer().gameObject().SetPosition(_revivePoint->Position());
    _wall->SetActive(true);
    for (const Ref<TeachPoint>& other : _teachs) other->UnTrigger();
    StartLook();
}

void TeachPoint::UnTrigger() {
    if (!std::exchange(_isUsed, false)) return;
    _wall->SetActive(false);
    StopLook();
}

void TeachPoint::StartLook() {
    // Ends a look still under way, so that two routines never move the same point.
    StopLook();
    _lookLoop = StartRoutine(Look());
}

void TeachPoint::StopLook() {
    if (!_lookLoop.IsRunning()) return;
    _looking = false;
    // A stopped routine does not reach its own removal of the target, so it is done here.
    GameCamera::Inst()->RemoveTarget(_lookPoint);
    _lookLoop.Stop();
}

Routine TeachPoint::Look() {
    // Set before the delay, so that steering during the wait still counts: the loop below is then
    // skipped.
    _looking = true;
    co_await RealSeconds(kLookDelay);
    _lookPoint->SetPosition(_revivePoint->Position());
    GameCamera::Inst()->AddTarget(_lookPoint);

    for (float timer = 0.0f; _looking;) {
        GlideTo(_lookPosition, timer);
        co_await NextFrame();
    }
    // The goal is read anew each frame because the player may be moving by now.
    for (float timer = 0.0f; !GlideTo(CurrentPlayer().gameObject().Position(), timer);) co_await NextFrame();
    GameCamera::Inst()->RemoveTarget(_lookPoint);
}

bool TeachPoint::GlideTo(Vec3 goal, float& timer) {
    timer += Time::RealDelta();
    // Each step starts from the current position, not from the beginning of the glide, so the
    // motion gathers pace early. With a _lerpTime of 1 and frames of 0.1, the first covers 10
    // percent of the way and the second 20 percent of the rest, 28 in all.
    _lookPoint->SetPosition(Lerp(_lookPoint->Position(), goal, timer / _lerpTime));
    return timer >= _lerpTime;
}
