/*
 * Keeps one controller current and passes damage and the followed point through it. Init builds
 * the state, then the target, then the ball, and last makes the ball current; the order matters,
 * as the ball's setup receives this system and moves the target. Switches go through
 * ChangeController, which also drops a forced target.
 */
#include "battle/player/PlayerSystem.h"

#include "battle/ball/RoleController.h"
#include "battle/robot/RobotController.h"
#include "engine/scene/Scene.h"
#include "framework/App.h"
#include "framework/events/EventManager.h"
#include "framework/resource/ResourceManager.h"

using namespace engine;
using namespace Vexa;

void PlayerSystem::Init(int roleId, int trailId, int life, bool isRebound) {
    _info.emplace(roleId, trailId, life, isRebound);
    InitTarget();
    InitPlayer();
    RevertToBall();
    SetInputStatus(true);
}

void PlayerSystem::InitTarget() {
    _target = CreateObject("Target");
    _target->SetPersistent(true);
}

void PlayerSystem::InitPlayer() {
    const Ref<Object> ball = App::Resource().CreateWithGame("NewBall");
    ball->SetPersistent(true);
    _ballController = ball->GetComponent<Player::RoleController>();
    _ballController->Init(*this);
    _target->SetPosition(ball->Position());
}

void PlayerSystem::Update() {
    if (!_target) return;
    if (_forceTarget) {
        _target->SetPosition(_forceTarget->Position());
    } else if (_currentController) {
        _target->SetPosition(_currentController->gameObject().Position());
    }
}

// At once, so that the ball's skills take back their effects while the state they changed is still there.
void PlayerSystem::Destroy() {
    if (_ballController) _ballController->Owner().DestroyNow();
    if (_target) _target->DestroyNow();
    _currentController = nullptr;
}

Ref<RobotController> PlayerSystem::robot() const {
    if (!_currentController) return {};
    return _currentController->gameObject().GetComponent<RobotController>();
}

void PlayerSystem::ChangeController(Ref<IPlayerController> controller) {
    _forceTarget = nullptr;
    // The old controller exits before the new one is set up and entered, and the event comes last,
    // so its listeners find the new one in place. Passing the current controller again makes it
    // exit and re-enter.
    if (_currentController) _currentController->Exit();
    _currentController = controller;
    if (controller) {
        controller->Init(*this);
        controller->Enter();
    }
    App::Event().Call(EventNames::Game::PlayerControllerChange, _currentController);
}

void PlayerSystem::RevertToBall() {
    ChangeController(_ballController);
}

void PlayerSystem::RevertToBall(Vec3 position) {
    // The ball becomes current first and is moved before Show, so it appears at the given
    // position.
    RevertToBall();
    _ballController->Owner().SetPosition(position);
    _ballController->Show();
}

void PlayerSystem::Injured(int blood, Data::DamageType damageType) {
    // Damage is ignored until SetInjured(true). The check on hit points keeps a later hit from
    // announcing the death again.
    if (!_enableInjured || Info().HP() <= 0) return;

    // Capped at what is left: 5 damage at 3 hit points gives a change of -3, which the event and
    // the controller both receive.
    const int change = -std::min(blood, Info().HP());
    Info().AddHp(change);
    App::Event().Call(EventNames::Player::RoleDamaged, change, damageType);

    const bool isDied = Info().HP() <= 0;
    _currentController->OnInjured(isDied, change, damageType);
    if (!isDied) return;
    // Hidden before the event, so whoever handles the death finds the role already out of play.
    _currentController->Hide();
    App::Event().Call(EventNames::Player::RoleDie, damageType);
}
