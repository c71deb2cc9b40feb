/*
 * Turns the stick's two named axes into a direction on the play plane, flipped by a setting that
 * is fetched once at the start and then followed through its event.
 */
#include "framework/input/InputManager.h"

#include "engine/scene/Scene.h"
#include "framework/App.h"
#include "framework/events/EventManager.h"
#include "framework/input/ISteeringView.h"
#include "framework/settings/SetManager.h"

using namespace engine;

namespace Vexa {

void InputManager::OnInit() {
    _reverseAxis = App::Set().ReverseAxis();
    App::Event().Add(EventNames::Set::ReverseAxis, this, [this](bool isReversed) { _reverseAxis = isReversed; });
}

void InputManager::OnRemove() {
    App::Event().Remove(this);
}

Vec2 InputManager::GetAxis() {
    // Looked up on each call while the handle is empty; until a view is found, the stick passes
    // unturned.
    if (!_cameraController) _cameraController = Scene::FindComponent<ISteeringView>();
    const Vec2 stick{GetAxis(Names::Horizontal), GetAxis(Names::Vertical)};
    const Vec2 direction = _cameraController ? _cameraController->TransformDirection(stick) : stick;
    return _reverseAxis ? -direction : direction;
}

void InputManager::ResetAxis() {
    // With touch input this holds only in the frame after the touch began, so a finger that has
    // been down longer is left alone.
    if (GetAxisDown()) SetButtonUp(Names::Joystick);
}

void InputManager::SwitchActiveInputMethod(ActiveInputMethod activeInputMethod) {
    switch (activeInputMethod) {
        case ActiveInputMethod::None: _activeInput = std::make_unique<Input::NoneInput>(); break;
        case ActiveInputMethod::StandAlone: _activeInput = std::make_unique<Input::StandAloneInput>(); break;
        case ActiveInputMethod::Mobile: _activeInput = std::make_unique<Input::MobileInput>(); break;
    }
}

}  // namespace Vexa
