/*
 * Times a press and, on the first frame after its release, tells the strip to snap. A click on a
 * marker forgets the press, so its own move replaces the snap.
 */
#include "screens/menu/strip/Common_LevelScrollPad.h"

#include "engine/content/Fields.h"
#include "engine/time/Time.h"
#include "framework/App.h"
#include "framework/resource/ResourceManager.h"
#include "screens/menu/strip/CommonLevelPanel.h"
#include "screens/menu/strip/CommonLevelPanel_Point.h"

using namespace engine;

namespace {

constexpr float kLongestFlickSeconds = 0.2f;
constexpr float kStillPixels = 1.0f;

}  // namespace

void Common_LevelScrollPad::OnPointerDown(const Pointer& pointer) {
    strtPoint = pointer.position;
    isDown = true;
    timer = 0.0f;
    _isReleased = false;
}

// The snap waits for the frame callback, since a click may follow the release and take its place.
void Common_LevelScrollPad::OnPointerUp(const Pointer& pointer) {
    _isReleased = true;
    // Both conditions must hold: 30 pixels in 0.1 seconds is a flick, but the same distance in 0.3
    // seconds makes the strip snap to the nearest marker.
    _isFlick = timer < kLongestFlickSeconds && Distance(pointer.position, strtPoint) > kStillPixels;
}

void Common_LevelScrollPad::OnFrame() {
    if (!isDown) return;
    timer += Time::RealDelta();
    if (!_isReleased) return;
    ForgetPress();
    Owner().GetComponentInParents<CommonLevelPanel>()->OnScrollUp(_isFlick ? std::optional(strtPoint) : std::nullopt);
}

void CommonLevelPanel_Prefab_Btn::Describe(Fields<CommonLevelPanel_Prefab_Btn>& fields) {
    fields.Add("btn", &CommonLevelPanel_Prefab_Btn::btn);
}

void CommonLevelPanel_Prefab_Btn::OnPointerClick(const Pointer&) {
    // Without this, OnFrame would still see the released press and start a second move.
    ForgetPress();
    Vexa::App::Resource().CreateWithAudio("Tick");
    btn->OnBtnClick();
}
