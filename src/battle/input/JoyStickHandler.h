#pragma once

#include <array>
#include <optional>

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace engine {
class Image;
}

namespace Vexa::UI::Common {

// The stick under the player's finger. A ring and a knob appear wherever the finger lands, and the knob's offset is
// the stick's value. It steers nothing itself: it writes the input manager's axes and button.
class JoyStickHandler : public engine::Component, public engine::PressHandler, public engine::DragHandler {
public:
    static void Describe(engine::Fields<JoyStickHandler>& fields);

    // The one that was created last.
    static engine::Ref<JoyStickHandler> Inst() { return inst_; }

    // The ring's centre, in the UI camera's world.
    engine::Vec2 CenterPos() const { return _backgroundPosition; }
    // No longer than 1.
    engine::Vec2 CurrentValue() const { return _currentValue; }
    // While off, the stick can be touched but not moved.
    void SetEnable(bool isOn) { isEnable = isOn; }

    void OnPointerDown(const engine::Pointer& pointer) override;
    void OnDrag(const engine::Pointer& pointer) override;
    void OnPointerUp(const engine::Pointer& pointer) override;
    float DragThreshold() const override { return 0.0f; }
    // Lifts the finger.
    void Restore();

    // Window pixels to one reference pixel.
    float GetScale() const;
    // How far the knob goes, in window pixels.
    float Reach() const { return _maxValue * GetScale(); }
    engine::Vec2 ScreenToWorldPoint(engine::Vec2 pos) const;
    engine::Vec2 WorldToScreenPoint(engine::Vec3 pos) const;

private:
    struct Arrow {
        engine::Image& image;
        engine::Vec2 direction;
    };

    void OnCreate() override { inst_ = this; }
    void OnEnable() override;
    void OnDisable() override;

    void SetValue(engine::Vec2 value);
    std::array<Arrow, 4> Arrows() const;
    void CompleteAnimations();
    void FadeStick(bool show);
    void SlideArrows(bool show);

    static inline engine::Ref<JoyStickHandler> inst_;

    bool isEnable = true;
    float _maxValue = 100.0f;    // the knob's reach, in reference pixels
    float _arrowOffset = 35.0f;  // how far the arrows slide out
    float _animaTime = 0.3f;
    engine::Ref<engine::Image> _joystickImg;    // the knob
    engine::Ref<engine::Image> _backgroundImg;  // the ring
    engine::Ref<engine::Image> _upArrowImg;
    engine::Ref<engine::Image> _downArrowImg;
    engine::Ref<engine::Image> _leftArrowImg;
    engine::Ref<engine::Image> _rightArrowImg;

    engine::Vec2 _backgroundPosition{};
    engine::Vec2 _currentValue{};
    engine::Vec2 _downPosition{};  // window pixels
    bool _arrowShow = false;       // the arrows are out while the finger rests
    bool _isDown = false;
};

}  // namespace Vexa::UI::Common
