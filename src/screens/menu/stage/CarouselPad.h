#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

// An area of the screen over a carousel of the menu's stage, which follows a finger that drags sideways.
class CarouselPad : public engine::Component, public engine::PressHandler, public engine::DragHandler {
private:
    // In world units.
    virtual void Shift(float distance) = 0;

    float DragThreshold() const override { return 0.0f; }
    void OnDrag(const engine::Pointer& pointer) override { Shift(pointer.delta.x * kUnitsPerPixel); }

    static constexpr float kUnitsPerPixel = 0.01f;
};
