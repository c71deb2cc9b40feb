// The ball off the floor: thrown by a cannon, or falling into a pit.
#include "battle/ball/RoleController.h"
#include "battle/camera/GameCamera.h"
#include "battle/player/SafeGround.h"
#include "engine/render/Graphics.h"
#include "engine/render/effects/ParticleSystem.h"
#include "framework/App.h"
#include "framework/events/EventManager.h"
#include "framework/input/InputManager.h"
#include "framework/time/TimeManager.h"

using namespace engine;

namespace Vexa::Player {
namespace {

// The ball's skin burns while this is on.
void SetFireMode(bool isOn) {
    // The value is global to the shaders and not held by the ball, so it stays at 1 until
    // something sets it back to 0.
    Graphics::Globals().SetFloat("FireMode", isOn ? 1.0f : 0.0f);
}

}  // namespace

void RoleController::ReRoleShader() {
    SetFireMode(false);
}

void RoleController::OnCannonAttack(float time, bool isGod, bool useParticle) {
    _isGod = isGod;
    BeginFlight(time, useParticle);
}

void RoleController::OnAreaCannonAttack(float time, bool isGod, Data::DamageType damageImmunity) {
    if (isGod) {
        _isGod = true;
    } else {
        // Without full protection the flight only shrugs off the given damage types. OffCannonSta
        // clears both kinds of protection.
        _damageImmunity = damageImmunity;
    }
    BeginFlight(time, isGod);
    // The previous watcher is stopped first, so repeated launches leave one running. Ending the
    // flight does not stop it.
    CloseCheckAreaCannonInput();
    _areaInputCheck = StartRoutine(CheckAreaCannonInput());
}

void RoleController::BeginFlight(float time, bool showsFire) {
    isCannon = true;
    _isFly = true;
    _useLimit = false;
    if (showsFire) SetFireMode(true);
    // Removing the handler before adding it keeps a relaunch in mid-flight from subscribing it
    // twice.
    onInputDirectChanged.Remove(this, &RoleController::OnSteeredInFlight);
    onInputDirectChanged.Add(this, &RoleController::OnSteeredInFlight);
    // Only the first launch of a chain stores the old state. With sweeping off, launch one stores
    // false and turns it on; launch two would read true, but the stored false is kept for the end.
    if (!OlsIsAcross) OlsIsAcross = _isAcross;
    SetAcross(true);

    _cannonTime = time;
    _cannonTimer = 0.0f;
    // Without this, the timer of an earlier launch could end the new flight early.
    _flightTimer.Stop();
    _flightTimer = StartRoutine(TimeFlight(showsFire));
    StartCannonEvent();
}

Routine RoleController::TimeFlight(bool showsFire) {
    // By the next frame the ball faces its new way, and so do the flames.
    co_await NextFrame();
    _speedParticle->Owner().SetActive(showsFire);
    while ((_cannonTimer += Time::Delta()) <= _cannonTime) co_await NextFrame();
    // The last step can overshoot: with a limit of 3, going from 2.99 by 0.02 gives 3.01. Setting
    // it back keeps the timer from reading past the limit.
    _cannonTimer = _cannonTime;
    // This call stops _flightTimer, the very routine it runs in, so it has to be the last step.
    CannonAttackStop();
}

Routine RoleController::CheckAreaCannonInput() {
    for (;;) {
        // A ball that has dropped into a pit must not get the stick back.
        if (App::Input().GetAxisUp() && !isDrop()) SetInputStatus(true);
        co_await NextFrame();
    }
}

void RoleController::CannonAttackStop() {
    _useGravity = true;
    // OffCannonSta alone skips this step, so OlsIsAcross stays filled and the next launch still
    // belongs to the same chain.
    ReturnAcross();
    OffCannonSta();
}

void RoleController::OffCannonSta() {
    if (const Ref<GameCamera> camera = GameCamera::Inst()) camera->ZoomBack();
    isCannon = false;
    _isFly = false;
    _useLimit = true;
    _isGod = false;
    _damageImmunity = Data::DamageType::None;
    SetFireMode(false);
    _speedParticle->Owner().SetActive(false);
    _flightTimer.Stop();
    onInputDirectChanged.Remove(this, &RoleController::OnSteeredInFlight);
    // Listeners are called last and find the flight's state already cleared.
    StopCannonEvent();
}

void RoleController::SetAcrossBetweenFlights(bool isUse) {
    if (OlsIsAcross) {
        // While a state is stored, only that is changed: the ball goes on sweeping and takes the
        // new value when the flight ends.
        OlsIsAcross = isUse;
    } else {
        SetAcross(isUse);
    }
}

void RoleController::ReturnAcross() {
    // An empty optional does not equal false, so nothing happens when no state was stored. A
    // stored true leaves sweeping on, and only a stored false turns it off.
    if (std::exchange(OlsIsAcross, std::nullopt) == false) SetAcross(false);
}

void RoleController::OnDisable() {
    // A ball disabled in mid-flight has to end the flight here, or the global FireMode would stay
    // on.
    if (isCannon && App::IsInit()) CannonAttackStop();
}

void RoleController::SetCliff(bool isOn) {
    _fall.SetCliff(isOn);
}

void RoleController::BeginFall() {
    // This picks the falling layer only if _fall already reports the drop.
    UpdateLayer();
    // With the stick gone, nothing else would end the slow motion that a room or a pad has started.
    if (App::Time().IsBulletTime()) SetUseHappniess(false);
    App::Event().Call(EventNames::Player::RoleGroundState, false);
    App::Event().Call(EventNames::Player::RoleDropState, true);
}

void RoleController::Land(Vec3 position) {
    ShowImpact();
    App::Event().Call(EventNames::Player::HitGround, position);
}

void RoleController::OnDrawGizmos(Gizmos& gizmos) {
    DrawSafeGroundProbes(gizmos, Owner().Position(), Radius());
}

}  // namespace Vexa::Player
