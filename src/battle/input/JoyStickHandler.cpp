/*
 * Turns one touch into two axis values and a button. A press anchors the ring and knob and zeroes
 * the value, a drag measures the finger's offset from the press point, and Restore ends the touch,
 * whether the finger or the panel asks for it. Touches are measured in window pixels and converted
 * to world positions only to place the images. OnEnable must have registered the axes before a
 * value is written.
 */
#include "battle/input/JoyStickHandler.h"

#include "engine/content/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "framework/App.h"
#include "framework/input/InputManager.h"

using namespace engine;

namespace Vexa::UI::Common {
namespace {

using Names = InputManager::Names;

// Sets the starting alpha itself, so a fade runs its full range whatever the image showed before.
// Callers complete earlier tweens first, or two would write the same alpha.
void FadeAcross(Image& image, bool show, float seconds) {
    image.SetAlpha(show ? 0.0f : 1.0f);
    tween::Fade(image, show ? 1.0f : 0.0f, seconds);
}

}  // namespace

void JoyStickHandler::Describe(Fields<JoyStickHandler>& fields) {
    fields.Add("isEnable", &JoyStickHandler::isEnable)
        .Add("_maxValue", &JoyStickHandler::_maxValue)
        .Add("_arrowOffset", &JoyStickHandler::_arrowOffset)
        .Add("_animaTime", &JoyStickHandler::_animaTime)
        .Add("_joystickImg", &JoyStickHandler::_joystickImg)
        .Add("_backgroundImg", &JoyStickHandler::_backgroundImg)
        .Add("_upArrowImg", &JoyStickHandler::_upArrowImg)
        .Add("_downArrowImg", &JoyStickHandler::_downArrowImg)
        .Add("_leftArrowImg", &JoyStickHandler::_leftArrowImg)
        .Add("_rightArrowImg", &JoyStickHandler::_rightArrowImg);
}

void JoyStickHandler::OnEnable() {
    for (const char* axis : {Names::Horizontal, Names::Vertical})
        App::Input().RegistAxis(std::make_shared<Input::VirtualAxis>(axis));
    SetValue({});
}

void JoyStickHandler::OnDisable() {
    // The axes are unregistered only while the app is up, but the tweens are completed either way.
    if (App::IsInit()) {
        for (const char* axis : {Names::Horizontal, Names::Vertical}) App::Input().UnRegistAxis(axis);
    }
    CompleteAnimations();
}

void JoyStickHandler::OnPointerDown(const Pointer& pointer) {
    _downPosition = pointer.position;
    _backgroundPosition = ScreenToWorldPoint(_downPosition);
    _backgroundImg->Owner().SetPosition2D(_backgroundPosition);
    _joystickImg->Owner().SetPosition2D(_backgroundPosition);
    SetValue({});
    App::Input().SetButtonDown(Names::Joystick);

    // A new press can come while the last release is still fading out, so those tweens end before
    // the new ones start.
    CompleteAnimations();
    FadeStick(true);
    SlideArrows(true);
    _isDown = true;
}

void JoyStickHandler::OnDrag(const Pointer& pointer) {
    // While the stick is off, the value stays as it was until the finger lifts or presses again.
    if (!isEnable || !_isDown) return;
    // With _maxValue 100 and a scale of 2, Reach is 200 pixels: a drag of 50 to the right gives
    // 0.25, and one of 300 is cut to 200 and gives 1.
    const Vec2 offset = ClampLength(pointer.position - _downPosition, Reach());
    _joystickImg->Owner().SetPosition2D(ScreenToWorldPoint(_downPosition + offset));
    SetValue(offset / Reach());

    // Only the first drag after a press gets past here, so later ones do not restart the slide.
    // Completing also ends the fade-in of the ring and knob, which jump to full alpha.
    if (!_arrowShow) return;
    CompleteAnimations();
    SlideArrows(false);
}

void JoyStickHandler::OnPointerUp(const Pointer&) {
    Restore();
}

void JoyStickHandler::Restore() {
    // Clearing the flag as it is read makes a second call harmless: a pause after the finger has
    // lifted sends no second button-up and no second fade.
    if (!std::exchange(_isDown, false)) return;
    _joystickImg->Owner().SetPosition2D(_backgroundPosition);
    SetValue({});
    App::Input().SetButtonUp(Names::Joystick);

    CompleteAnimations();
    FadeStick(false);
    // After a drag the arrows are already in. Sliding them again would flash them, as a fade-out
    // starts from full alpha.
    if (_arrowShow) SlideArrows(false);
}

float JoyStickHandler::GetScale() const {
    return Owner().GetComponentInParents<Canvas>()->Scale();
}

Vec2 JoyStickHandler::ScreenToWorldPoint(Vec2 pos) const {
    return ToVec2(Owner().GetComponentInParents<Canvas>()->ScreenToWorld(pos));
}

Vec2 JoyStickHandler::WorldToScreenPoint(Vec3 pos) const {
    return Owner().GetComponentInParents<Canvas>()->WorldToScreen(pos);
}

void JoyStickHandler::SetValue(Vec2 value) {
    _currentValue = value;
    App::Input().SetAxis(Names::Horizontal, value.x);
    App::Input().SetAxis(Names::Vertical, value.y);
}

std::array<JoyStickHandler::Arrow, 4> JoyStickHandler::Arrows() const {
    return {{{*_upArrowImg, {0, 1}}, {*_downArrowImg, {0, -1}}, {*_leftArrowImg, {-1, 0}}, {*_rightArrowImg, {1, 0}}}};
}

void JoyStickHandler::CompleteAnimations() {
    tween::Complete(*_joystickImg);
    tween::Complete(*_backgroundImg);
    for (const Arrow& arrow : Arrows()) {
        tween::Complete(arrow.image);
        // An arrow carries two tweens, the fade on its image and the move on its Rect, and each
        // has to be completed on its own target.
        tween::Complete(*arrow.image.GetComponent<Rect>());
    }
}

void JoyStickHandler::FadeStick(bool show) {
    FadeAcross(*_joystickImg, show, _animaTime);
    FadeAcross(*_backgroundImg, show, _animaTime);
}

void JoyStickHandler::SlideArrows(bool show) {
    _arrowShow = show;
    for (const Arrow& arrow : Arrows()) {
        FadeAcross(arrow.image, show, _animaTime);
        const Vec2 out = arrow.direction * _arrowOffset;
        Rect& rect = *arrow.image.GetComponent<Rect>();
        // With an offset of 35 the right arrow goes from (0, 0) to (35, 0) when shown, and back
        // when hidden.
        rect.SetAnchoredPosition(show ? Vec2(0.0f) : out);
        tween::AnchoredMove(rect, show ? out : Vec2(0.0f), _animaTime);
    }
}

}  // namespace Vexa::UI::Common
