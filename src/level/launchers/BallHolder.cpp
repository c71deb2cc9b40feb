#include "level/launchers/BallHolder.h"

#include "battle/BattleManager.h"
#include "battle/ball/RoleController.h"
#include "battle/camera/GameCamera.h"
#include "data/settings/LayerResources.h"
#include "engine/content/Fields.h"
#include "framework/App.h"
#include "framework/events/EventManager.h"
#include "framework/input/InputManager.h"
#include "framework/time/TimeManager.h"

using namespace engine;
using namespace Vexa;
using Player::RoleController;

void BallHolder::Describe(Fields<BallHolder>& fields) {
    fields.Add("enterFov", &BallHolder::enterFov)
        .Add("AttackSpeed", &BallHolder::AttackSpeed)
        .Add("cannonTime", &BallHolder::cannonTime)
        .Add("onLoaded", &BallHolder::onLoaded)
        .Add("onFired", &BallHolder::onFired);
}

Ref<RoleController> BallHolder::FreeBall(const Object& other) {
    // A ball that falls into a pit moves to a layer of its own, which only what reaches into the pit touches. A
    // launcher that has to let it fall sees to that itself.
    const LayerMask ballLayers = LayerResources::player() | LayerMask::Named({"PlayerFalling"});
    const Ref<RoleController> ball = other.GetComponent<RoleController>();
    if (!ball || !other.IsActive() || !ballLayers.Contains(other.Layer())) return {};
    if (_holding || !App::Battle().IsLevelPlaying()) return {};
    // After a revive the world waits for the player to steer, which a held ball could never do.
    if (ball->IsRevShield() && !ball->isMoving()) return {};
    return ball;
}

void BallHolder::OnCreate() {
    App::Event().Add(EventNames::Game::LevelEnd, this, &BallHolder::Abandon);
    App::Event().Add(EventNames::Player::RoleDie, this, [this](Data::DamageType) { Abandon(); });
}

void BallHolder::OnDisable() {
    if (!IsHolding() || !App::IsInit()) return;
    const Ref<RoleController> ball = _bindTarget;
    Abandon();
    if (ball && App::Battle().IsLevelPlaying()) ball->Show(ball->Owner().Position());
}

RoleController& BallHolder::Ball() const {
    return *_bindTarget;
}

void BallHolder::Hold(RoleController& ball) {
    _holding = this;
    _bindTarget = ball;
    ball.OffCannonSta();
    ball.CloseCheckAreaCannonInput();
    ball.SetInputStatus(false);
    // An aim that is under way is dropped, or losing the stick would count as a steer.
    ball.ResetInput();
    ball.RestoreSkill();
    GameCamera::Inst()->ZoomTo(enterFov);
    _followFinger = StartRoutine(FollowFinger());
    onLoaded();
}

// Routines run after the ball's own frame, so the ball never takes the lift that fires it for a steer.
Routine BallHolder::FollowFinger() {
    for (;;) {
        co_await NextFrame();
        if (!App::Time().IsPause()) Operate();
        // The ball, which would see to this, cannot feel the stick now.
        if (App::Input().GetAxisUp()) App::Time().OverBulletTime();
    }
}

RoleController& BallHolder::Launch() {
    Ball().SetVelocity(Heading() * AttackSpeed);
    _holding = nullptr;
    _followFinger.Stop();
    App::Time().OverBulletTime();
    onFired();
    return *std::exchange(_bindTarget, nullptr);
}

void BallHolder::Abandon() {
    if (!IsHolding()) return;
    _holding = nullptr;
    _bindTarget = nullptr;
    _followFinger.Stop();
    App::Time().OverBulletTime();
    if (const Ref<GameCamera> camera = GameCamera::Inst()) camera->ZoomBack();
    OnAbandoned();
}
