/*
 * Teaches a swipe in slow motion by following the player's finger through three steps: Touch,
 * Swipe and Swiped. OnFrame picks the step from the input, and Enter switches the hints and their
 * tweens when it changes. Letting go after a swipe hides the panel. The background fades in during
 * Touch and out in the other steps, in real time so that bullet time does not slow it.
 */
#include "battle/tutorial/TechPanel.h"

#include "battle/BattleManager.h"
#include "battle/ball/RoleController.h"
#include "battle/camera/GameCamera.h"
#include "battle/input/JoyStickHandler.h"
#include "battle/player/PlayerSystem.h"
#include "data/tables/GameData.h"
#include "engine/content/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/App.h"
#include "framework/events/EventManager.h"
#include "framework/input/InputManager.h"
#include "framework/time/TimeManager.h"
#include "framework/ui/UIManager.h"

using namespace engine;
using namespace Vexa;

namespace {

constexpr float kTimesBulletTime = 3.0f;  // the hint's slow motion is milder than the player's own
constexpr float kDimmedAlpha = 0.5f;

Tween Dim(CanvasGroup& group, float seconds) {
    // A killed fade leaves the group half dimmed, so each new one starts from full alpha.
    group.SetAlpha(1.0f);
    return tween::Fade(group, kDimmedAlpha, seconds);
}

}  // namespace

void TechPanel::Describe(Fields<TechPanel>& fields) {
    fields.Inherit<UIPanel>()
        .Add("_step1", &TechPanel::_step1)
        .Add("_step2", &TechPanel::_step2)
        .Add("_stepGroup1", &TechPanel::_stepGroup1)
        .Add("_stepGroup2", &TechPanel::_stepGroup2)
        .Add("_move", &TechPanel::_move)
        .Add("_bg", &TechPanel::_bg)
        .Add("_moveDist", &TechPanel::_moveDist)
        .Add("_moveTime", &TechPanel::_moveTime)
        .Add("_iconAlphaTime", &TechPanel::_iconAlphaTime)
        .Add("_alphaTime", &TechPanel::_alphaTime)
        .Add("_alpha", &TechPanel::_alpha);
}

void TechPanel::Initialize(Vec2 direction) {
    // Turns the world direction into the camera's space, since the hand is moved in the panel's
    // local coordinates.
    _direction = GameCamera::Inst()->InverseTransformDirection(ToVec3(direction));
}

void TechPanel::OnPreEnter() {
    // Bullet time that is already running is left as it is.
    if (!App::Time().IsBulletTime())
        App::Time().StartBulletTime(kTimesBulletTime * App::Battle().playerSystem()->Info().Data().BulletTime);
    // The level may end with the hint still open. OnPreLeave removes this listener again.
    App::Event().Add(EventNames::Game::LevelEnd, this, [] {
        if (App::UI().HasTechPanel()) App::UI().HideTechPanel();
    });
    Enter(Step::Touch);
    UIPanel::OnPreEnter();
}

void TechPanel::OnPreLeave() {
    if (App::IsInit()) App::Event().Remove(this);
    UIPanel::OnPreLeave();
}

void TechPanel::OnFrame() {
    if (Status() != UI::UIPanelStatus::Enter) return;
    // A press within the dead zone asks for a swipe, and one beyond it counts as swiped. Sliding
    // back into the dead zone before letting go returns to Swipe, so that release leads back to
    // Touch and the panel stays open.
    if (App::Input().GetAxisPress()) {
        const bool hasSwiped = Length(App::Input().GetAxis()) > App::Battle().playerSystem()->role()->InputDieZoom();
        Enter(hasSwiped ? Step::Swiped : Step::Swipe);
    } else if (_inputStatus == Step::Swiped) {
        App::UI().HideTechPanel();
    } else {
        Enter(Step::Touch);
    }

    // The status of 1 or -1 sets the timer's direction, so a change of step midway reverses the
    // fade from where it stands, without a jump. With an _alpha of 0.6, half the time gives 0.3.
    _alphaTimer = Clamp(_alphaTimer + Time::RealDelta() * _alphaStatus, 0.0f, _alphaTime);
    _bg->SetAlpha(_alpha * InverseLerp(0.0f, _alphaTime, _alphaTimer));
}

void TechPanel::Enter(Step step) {
    // OnFrame asks for a step in every frame; returning on the same one keeps the tweens from
    // starting over.
    if (std::exchange(_inputStatus, step) == step) return;
    // The hint tweens loop forever and must be ended here, or they would go on beneath those of
    // the new step.
    tween::Kill(*_stepGroup1);
    tween::Kill(*_stepGroup2);
    tween::Kill(*_move);

    // Swiped shows neither hint.
    _step1->SetActive(step == Step::Touch);
    _step2->SetActive(step == Step::Swipe);
    _alphaStatus = step == Step::Touch ? 1.0f : -1.0f;
    if (step == Step::Touch) BlinkTouchHint();
    if (step == Step::Swipe) SwipeHand();
}

void TechPanel::BlinkTouchHint() {
    Dim(*_stepGroup1, _iconAlphaTime).SetEase(Ease::InOutSine).SetLoops(Tween::kForever, Loop::Yoyo);
}

void TechPanel::SwipeHand() {
    // The hand must be put at the joystick's centre first, because the goal of the move is
    // measured from the local position this gives it.
    _move->SetPosition2D(UI::Common::JoyStickHandler::Inst()->CenterPos());
    tween::LocalMove(*_move, _move->LocalPosition() + ToVec3(_direction * _moveDist), _moveTime)
        .SetLoops(Tween::kForever);
    // It lasts as long as the move, so the hand is back at full alpha whenever it starts out
    // again.
    Dim(*_stepGroup2, _moveTime).SetEase(Ease::Linear).SetLoops(Tween::kForever);
}
