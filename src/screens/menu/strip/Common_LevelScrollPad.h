// What takes the presses on a level strip.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

class CommonLevelPanel_CheckPoint;

// The strip's background. It tells a flick from a slow drag, and has the strip snap when the finger lets go.
class Common_LevelScrollPad : public engine::Component, public engine::PressHandler {
protected:
    void ForgetPress() { isDown = false; }

private:
    void OnPointerDown(const engine::Pointer& pointer) override;
    void OnPointerUp(const engine::Pointer& pointer) override;
    void OnFrame() override;
    void OnDisable() override { ForgetPress(); }

    engine::Vec2 strtPoint{};
    bool isDown = false;
    float timer = 0.0f;  // real seconds since the press
    bool _isReleased = false;
    bool _isFlick = false;
};

// A marker: a drag that begins on it is the background's, and a tap selects it.
class CommonLevelPanel_Prefab_Btn : public Common_LevelScrollPad {
public:
    static void Describe(engine::Fields<CommonLevelPanel_Prefab_Btn>& fields);

private:
    void OnPointerClick(const engine::Pointer&) override;

    engine::Ref<CommonLevelPanel_CheckPoint> btn;
};
