/*
 * Saves numbered screenshots and controls what they show. NumberedCapture reads the counter in
 * OnStart, and its Capture starts a routine that saves when the frame ends; ScreenCapture and
 * ScreenCaptureForTrail call it on a key or a timer. HUDHider shares no state with them and merely
 * watches the same C key.
 */
#include "devtools/tools/ScreenCapture.h"

#include <fmt/core.h>

#include "engine/content/Fields.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Graphics.h"
#include "framework/App.h"
#include "framework/time/TimeManager.h"

using namespace engine;
using Vexa::App;
using Vexa::SetWorldSpeed;

namespace {

constexpr const char* kCounterKey = "scIndex";

// The path is taken by value because the routine outlives the call; a reference would dangle after
// the wait.
Routine SaveAtEndOfFrame(std::string path) {
    co_await EndOfFrame();
    Graphics::SaveScreenshot(path);
}

}  // namespace

void NumberedCapture::Describe(Fields<NumberedCapture>& fields) {
    fields.Add("fileName", &NumberedCapture::fileName);
}

void NumberedCapture::OnStart() {
    i = Preferences::GetInt(kCounterKey);
}

void NumberedCapture::Capture() {
    StartRoutine(SaveAtEndOfFrame(fmt::format("{}/{}{}.png", Platform::Current().Info().dataFolder, fileName, i)));
    // With i at 7, this shot ends in 7.png and 8 is stored at once, so a second shot in the same
    // frame gets its own name.
    Preferences::SetInt(kCounterKey, ++i);
}

void ScreenCapture::OnFrame() {
    if (Input::WasKeyPressed(Key::C)) Capture();
    if (Input::WasKeyPressed(Key::S)) ToggleTime();
}

void ScreenCapture::ToggleTime() {
    if (!App::IsInit()) {
        // Any speed other than 1 goes back to 1, not just a standstill.
        SetWorldSpeed(Time::Scale() == 1.0f ? 0.0f : 1.0f);
        return;
    }
    timeStopMarker = !timeStopMarker;
    App::Time().SetStopTimeToScreenCapture(timeStopMarker);
}

void ScreenCaptureForTrail::Describe(Fields<ScreenCaptureForTrail>& fields) {
    fields.Inherit<NumberedCapture>().Add("StopTime", &ScreenCaptureForTrail::StopTime);
}

void ScreenCaptureForTrail::OnStart() {
    // Without this the numbering would start from 0 and reuse old file names.
    NumberedCapture::OnStart();
    stopTimer = StopTime;
}

void ScreenCaptureForTrail::OnFrame() {
    if (stopTimer > 0.0f) {
        stopTimer -= Time::Delta();
        // Reached once per countdown, since the timer then stays at or below 0 until R reloads it.
        if (stopTimer <= 0.0f) {
            SetWorldSpeed(0.0f);
            Capture();
        }
    }
    if (Input::WasKeyPressed(Key::C)) Capture();
    if (Input::WasKeyPressed(Key::R)) {
        Owner().SetRotation(kNoRotation);
        stopTimer = StopTime;
        SetWorldSpeed(1.0f);
    }
}

void HUDHider::Describe(Fields<HUDHider>& fields) {
    fields.Add("hideObjects", &HUDHider::hideObjects);
}

void HUDHider::OnFrame() {
    if (Input::WasKeyPressed(Key::H)) Show(!objectsActive);
    // Comes after H, so that pressing both still hides.
    if (Input::WasKeyPressed(Key::C)) Show(false);
}

void HUDHider::Show(bool isShown) {
    objectsActive = isShown;
    for (const Ref<Object>& object : hideObjects) object->SetActive(isShown);
}
