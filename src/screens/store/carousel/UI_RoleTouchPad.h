#pragma once

#include "screens/menu/stage/CarouselPad.h"
#include "screens/store/carousel/RoleSlide.h"

// The area in which a finger drags the carousel of balls.
class UI_RoleTouchPad : public CarouselPad {
public:
    RoleSlide& _RoleSlide() const { return *RoleSlide::Init(); }

private:
    void Shift(float distance) override { _RoleSlide().TouchMoveChilds(distance); }
    void OnPointerUp(const engine::Pointer&) override { _RoleSlide().OnTouchMoveOver(true); }
};
