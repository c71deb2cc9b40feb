/*
 * Connects the ball's own events and the game-wide fall event to the cues that a template has
 * attached, and to a small camera shake. All the wiring is done once, in OnCreate, with this
 * component as the owner of each subscription.
 */
#include "battle/ball/BallCues.h"

#include "battle/ball/RoleController.h"
#include "battle/camera/GameCamera.h"
#include "engine/animation/FollowRig.h"
#include "engine/content/Fields.h"
#include "framework/App.h"
#include "framework/events/EventManager.h"

using namespace engine;
using namespace Vexa;

namespace {

// It is the faintest shake, and must not cut another short.
void ShakeForBounce() {
    const Ref<CameraShake> shake = GameCamera::Inst() ? GameCamera::Inst()->GetComponent<CameraShake>() : nullptr;
    if (shake && !shake->IsShaking()) shake->Shake("Bounce");
}

}  // namespace

void BallCues::Describe(Fields<BallCues>& fields) {
    fields.Add("onLaunch", &BallCues::onLaunch).Add("onFall", &BallCues::onFall);
}

void BallCues::OnCreate() {
    // Dereferenced without a test: the RoleController must be on the same object.
    Player::RoleController& ball = *GetComponent<Player::RoleController>();
    ball.onInputDirectChanged.Add(this, [this](Vec2, Vec2) { onLaunch(); });
    ball.onHitCollisionWall.Add(this, [](const Collision&) { ShakeForBounce(); });
    App::Event().Add(EventNames::Player::RoleDropState, this, [this](bool isFalling) {
        // The event also goes out with false, as when RoleController shows the ball again, and it
        // is sent game-wide, so it can arrive while this component is not running.
        if (isFalling && IsRunning()) onFall();
    });
}
