// Keys for taking screenshots.
#pragma once

#include "engine/scene/Component.h"

// Base of the components that write numbered pictures into the data folder. The numbers go on from run to run.
class NumberedCapture : public engine::Component {
public:
    static void Describe(engine::Fields<NumberedCapture>& fields);

protected:
    void OnStart() override;
    // Of this frame as it ends, when a HUDHider has seen the same key.
    void Capture();

private:
    std::string fileName = "screenShot";
    int i = 0;
};

// C takes a screenshot, and S stops and starts time.
class ScreenCapture : public NumberedCapture {
    void OnFrame() override;

    void ToggleTime();

    bool timeStopMarker = false;
};

// Photographs a trail at a set moment of its object's spin, and leaves time standing. R starts over; C shoots at once.
class ScreenCaptureForTrail : public NumberedCapture {
public:
    static void Describe(engine::Fields<ScreenCaptureForTrail>& fields);

private:
    void OnStart() override;
    void OnFrame() override;

    float StopTime = 2.0f;  // seconds of game time
    float stopTimer = 0.0f;
};

// H hides and shows some objects. C hides them, to keep them out of the screenshot.
class HUDHider : public engine::Component {
public:
    static void Describe(engine::Fields<HUDHider>& fields);

private:
    void OnFrame() override;

    void Show(bool isShown);

    std::vector<engine::Ref<engine::Object>> hideObjects;
    bool objectsActive = true;
};
