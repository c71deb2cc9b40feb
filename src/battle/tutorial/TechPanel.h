#pragma once

#include <optional>

#include "framework/ui/UIPanel.h"

namespace engine {
class Image;
}

// The tutorial's hint. It slows the game and asks for a touch, then shows a hand swiping the way to go, and closes
// once the player has swiped and let go. Touches pass through it to the stick.
class TechPanel : public Vexa::UI::UIPanel, public Vexa::UI::OpensWith<engine::Vec2> {
public:
    static void Describe(engine::Fields<TechPanel>& fields);

    using UIPanel::Initialize;
    // The way to go, in the level.
    void Initialize(engine::Vec2 direction) override;

    void OnPreEnter() override;
    void OnPreLeave() override;

private:
    enum class Step { Touch, Swipe, Swiped };

    void OnFrame() override;

    void Enter(Step step);
    void BlinkTouchHint();
    void SwipeHand();

    engine::Ref<engine::Object> _step1;  // the touch hint
    engine::Ref<engine::Object> _step2;  // the swipe hint
    engine::Ref<engine::CanvasGroup> _stepGroup1;
    engine::Ref<engine::CanvasGroup> _stepGroup2;
    engine::Ref<engine::Object> _move;  // the hand
    engine::Ref<engine::Image> _bg;
    float _moveDist = 100.0f;  // of one swipe, in reference pixels
    // In real seconds: one swipe, one blink, and the background's fade.
    float _moveTime = 1.0f;
    float _iconAlphaTime = 1.0f;
    float _alphaTime = 0.5f;
    float _alpha = 0.3f;  // of the background at its darkest

    engine::Vec2 _direction{};  // on the screen
    std::optional<Step> _inputStatus;
    float _alphaTimer = 0.0f;
    float _alphaStatus = 1.0f;  // 1 while the background darkens, -1 while it clears
};
