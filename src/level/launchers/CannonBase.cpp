/*
 * Swallows the ball, keeps it hidden while the cannon is loaded and brings it out at the muzzle
 * for the shot. OffRoleControl takes a ball only in Hide and sets Show. The derived class decides
 * when to call Discharge, which sets Attack, and StatusChange goes back to Hide after the
 * recovery. A hold that ends without a shot returns to Hide at once through OnAbandoned.
 */
#include "level/launchers/CannonBase.h"

#include "battle/ball/RoleController.h"
#include "battle/camera/GameCamera.h"
#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"
#include "framework/App.h"
#include "framework/time/TimeManager.h"

using namespace engine;
using namespace Vexa;

namespace {

constexpr float kEffectSeconds = 1.0f;

}  // namespace

void CannonBase::Describe(Fields<CannonBase>& fields) {
    fields.Inherit<BallHolder>()
        .Add("targets", &CannonBase::targets)
        .Add("WaitTime", &CannonBase::WaitTime)
        .Add("PauseTime", &CannonBase::PauseTime)
        .Add("OffRoleEffects", &CannonBase::OffRoleEffects)
        .Add("AttackEffects", &CannonBase::AttackEffects)
        .Add("_gun", &CannonBase::_gun)
        .Add("_body", &CannonBase::_body);
}

void CannonBase::Validate() const {
    // The constructor passes on a speed of 0, so AttackSpeed has to be set through the fields to
    // get past this.
    if (LaunchSpeed() <= 0.0f) throw std::invalid_argument("AttackSpeed must be above 0");
}

void CannonBase::OnTriggerEnter(Collider& other) {
    OffRoleControl(other.Owner());
}

void CannonBase::OffRoleControl(const Object& go) {
    const Ref<Player::RoleController> ball = FreeBall(go);
    if (!ball || CurrentStatus != StatusType::Hide) return;

    Hold(*ball);
    ball->Hide();
    ball->Owner().SetPosition(Owner().Position());
    _body->SetRotation(kNoRotation);
    SetStatus(StatusType::Show);
    StartRoutine(OffParticle(OffRoleEffects));
    AddTarget();
    App::Time().OverBulletTime();
}

Player::RoleController& CannonBase::Discharge() {
    SetStatus(StatusType::Attack);
    StartRoutine(OffParticle(AttackEffects));
    StartRoutine(StatusChange());
    RemoveTarget();
    // This has to come before Launch, which clears the held ball and returns it; after that Ball()
    // has nothing to give.
    Ball().Show(_gun->Position());
    return Launch();
}

void CannonBase::OnAbandoned() {
    SetStatus(StatusType::Hide);
    RemoveTarget();
}

void CannonBase::SetStatus(StatusType status) {
    // The new status is in place before the hook runs, so the hook can read Status(). Setting the
    // same status again does not call it.
    if (std::exchange(CurrentStatus, status) != status) OnStatusChanged();
}

void CannonBase::AddTarget() const {
    for (const Ref<Object>& target : targets) GameCamera::Inst()->AddTarget(target);
}

void CannonBase::RemoveTarget() const {
    if (const Ref<GameCamera> camera = GameCamera::Inst()) camera->ReMoveTarget();
}

Routine CannonBase::StatusChange() {
    App::Time().PauseWithTime(WaitTime, PauseTime);
    co_await Seconds(_recoverySeconds);
    SetStatus(StatusType::Hide);
}

Routine CannonBase::OffParticle(Ref<Object> go) {
    go->SetActive(false);  // It may still be showing the last shot.
    go->SetActive(true);
    co_await Seconds(kEffectSeconds);
    go->SetActive(false);
}
