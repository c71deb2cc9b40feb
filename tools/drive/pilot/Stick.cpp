/*
 * Steers the player by a finger held on the joystick. Hold presses once, remembers where the
 * finger landed and from then on moves it around that anchor, until LetGo lifts it.
 */
#include "drive/pilot/Stick.h"

#include "battle/camera/GameCamera.h"
#include "battle/input/JoyStickHandler.h"
#include "drive/Driver.h"
#include "engine/ui/Ui.h"

using namespace engine;
using Vexa::UI::Common::JoyStickHandler;

namespace drive {
namespace {

// Turns the stick until the camera maps it onto the direction.
Vec2 OnScreen(Vec2 direction) {
    constexpr int kCorrections = 6;
    const Ref<GameCamera> camera = GameCamera::Inst();
    Vec2 stick = direction;
    // Each round turns the stick by the angle still missing after the camera's mapping, as one
    // turn need not be exact. A zero direction has no angle and is left alone.
    for (int round = 0; round < kCorrections && camera && direction != Vec2(0.0f); ++round)
        stick = Rotated(stick, SignedAngle(camera->TransformDirection(stick), direction));
    return stick;
}

}  // namespace

bool Stick::IsInReach() const {
    return JoyStickHandler::Inst() && Ui::FindReach(JoyStickHandler::Inst()->Owner()).point;
}

void Stick::Hold(Vec2 direction) {
    if (!_driver.IsPressing()) {
        if (!IsInReach()) return _driver.RunFrame();
        _anchor = *Ui::FindReach(JoyStickHandler::Inst()->Owner()).point;
        _driver.Press(_anchor);
    }
    const Ref<JoyStickHandler> handler = JoyStickHandler::Inst();
    _driver.Move(_anchor + OnScreen(direction) * (handler ? handler->Reach() : 0.0f));
}

void Stick::LetGo() {
    if (!_driver.IsPressing()) return;
    _driver.Release();
    _driver.RunFrame();
}

}  // namespace drive
