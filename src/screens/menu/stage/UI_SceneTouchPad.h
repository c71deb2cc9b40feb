#pragma once

#include "engine/core/Hook.h"
#include "screens/menu/stage/CarouselPad.h"

class SceneSlide;

// The home page's view of the chapter carousel. A swipe changes the chapter, and a shorter drag snaps back.
class UI_SceneTouchPad : public CarouselPad {
public:
    static void Describe(engine::Fields<UI_SceneTouchPad>& fields);

    SceneSlide& _ChapterSlide() const;

    engine::Hook<> OnClick;

private:
    void Shift(float distance) override;
    void OnPointerUp(const engine::Pointer& pointer) override;

    float effectiveDistance = 50.0f;  // a swipe is longer than this, in window pixels
};
