// How components hear of touches. An object that has one of these handlers takes the touches on its rectangle.
//
// A touch lands on the topmost object that takes touches. From there upwards, the nearest object with a PressHandler
// gets the press and the nearest with a DragHandler the drag, so a button in a list is pressed while the list scrolls.
// A drag cancels the click, and the release goes to what was pressed wherever the finger is by then.
#pragma once

#include "engine/core/Math.h"

namespace engine {

// One finger. Points are window pixels from the bottom left corner.
struct Pointer {
    int id = 0;
    Vec2 position{};
    Vec2 pressPosition{};
    Vec2 delta{};  // since the last drag event
};

class PressHandler {
public:
    virtual void OnPointerDown(const Pointer&) {}
    // The press has become a drag, and will not be a click.
    virtual void OnPressDragged(const Pointer&) {}
    virtual void OnPointerUp(const Pointer&) {}
    // After OnPointerUp, when the finger is still on the object and has not dragged.
    virtual void OnPointerClick(const Pointer&) {}

protected:
    ~PressHandler() = default;
};

class DragHandler {
public:
    // How far a finger moves before it drags, in reference pixels.
    virtual float DragThreshold() const { return 20.0f; }

    // A finger has landed whose drag would come here.
    virtual void OnDragPossible(const Pointer&) {}
    virtual void OnBeginDrag(const Pointer&) {}
    virtual void OnDrag(const Pointer&) {}
    virtual void OnEndDrag(const Pointer&) {}

protected:
    ~DragHandler() = default;
};

}  // namespace engine
