/*
 * Turns the finger's release into a click, a step or a snap back on the SceneSlide created last,
 * which must exist by then.
 */
#include "screens/menu/stage/UI_SceneTouchPad.h"

#include "engine/content/Fields.h"
#include "screens/menu/stage/SceneSlide.h"

using namespace engine;

void UI_SceneTouchPad::Describe(Fields<UI_SceneTouchPad>& fields) {
    fields.Add("effectiveDistance", &UI_SceneTouchPad::effectiveDistance);
}

SceneSlide& UI_SceneTouchPad::_ChapterSlide() const {
    return *SceneSlide::Init();
}

void UI_SceneTouchPad::Shift(float distance) {
    _ChapterSlide().TouchMoveChilds(distance);
}

void UI_SceneTouchPad::OnPointerUp(const Pointer& pointer) {
    const float leftwards = pointer.pressPosition.x - pointer.position.x;
    if (leftwards == 0.0f) {
        OnClick();
    } else if (leftwards > effectiveDistance) {
        // At 50 pixels, a release 60 left of the press goes on one stage, and exactly 50 snaps
        // back.
        _ChapterSlide().Next();
    } else if (leftwards < -effectiveDistance) {
        _ChapterSlide().Previous();
    } else {
        _ChapterSlide().MoveCurrentScene();
    }
}
