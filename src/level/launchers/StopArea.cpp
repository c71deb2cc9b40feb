/*
 * Catches a ball on contact and holds it at a fixed offset until it moves, a launcher holds one,
 * it dies, the level ends or the pad is disabled. `_bindTarget` is the holding state:
 * OnCollisionEnter sets it, OnFrame follows it, and Release clears it and starts the pause in
 * which contacts are ignored.
 */
#include "level/launchers/StopArea.h"

#include "battle/ball/RoleController.h"
#include "battle/camera/GameCamera.h"
#include "engine/content/Fields.h"
#include "engine/physics/Collision.h"
#include "framework/App.h"
#include "framework/events/EventManager.h"
#include "level/launchers/BallHolder.h"

using namespace engine;
using namespace Vexa;

void StopArea::Describe(Fields<StopArea>& fields) {
    fields.Add("isUseZoom", &StopArea::isUseZoom)
        .Add("enterFov", &StopArea::enterFov)
        .Add("disableTime", &StopArea::disableTime)
        .Add("onStuck", &StopArea::onStuck);
}

void StopArea::OnCreate() {
    App::Event().Add(EventNames::Game::LevelEnd, this, &StopArea::Release);
    App::Event().Add(EventNames::Player::RoleDie, this, [this](Data::DamageType) { Release(); });
}

void StopArea::OnDisable() {
    if (App::IsInit()) Release();
}

void StopArea::OnCollisionEnter(const Collision& collision) {
    const Ref<Player::RoleController> ball = BallHolder::FreeBall(*collision.object);
    if (!ball || disable || IsHolding()) return;
    // Set before onStuck fires, so that its listeners already see IsHolding() as true.
    _bindTarget = ball;
    ball->StopMove();
    // The offset is kept in world axes, so a pad that turns does not swing the ball around itself.
    _relativePos = ball->Owner().Position2D() - Owner().Position2D();
    Zoom();
    onStuck();
}

void StopArea::OnFrame() {
    if (disable) {
        disableTimer += Time::Delta();
        if (disableTimer > disableTime) {
            disable = false;
            disableTimer = 0.0f;
        }
    }
    if (!IsHolding()) return;
    // A moving pad may carry the ball into a launcher.
    if (_bindTarget->Velocity() != Vec2(0.0f) || BallHolder::Holding()) {
        Release();
    } else {
        _bindTarget->SetPosition(Owner().Position2D() + _relativePos);
    }
}

void StopArea::Release() {
    // With no ball held, a repeated call neither restarts the pause nor touches the zoom.
    if (!std::exchange(_bindTarget, nullptr)) return;
    disable = true;
    ReZoom();
}

void StopArea::Zoom() const {
    if (isUseZoom) GameCamera::Inst()->ZoomTo(enterFov);
}

void StopArea::ReZoom() const {
    if (isUseZoom && GameCamera::Inst()) GameCamera::Inst()->ZoomBack();
}
