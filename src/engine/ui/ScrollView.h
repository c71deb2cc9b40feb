#pragma once

#include "engine/scene/Event.h"
#include "engine/ui/Pointer.h"

namespace engine {

class Rect;

// A window on a larger child, which the finger drags about. It glides on after a flick and springs back from its
// ends, in real time. Add a Mask to hide what is outside.
class ScrollView final : public Component, public DragHandler {
public:
    static void Describe(Fields<ScrollView>& fields);

    Ref<Rect> Content() const { return content; }

    bool IsHorizontal() const { return horizontal; }
    void SetHorizontal(bool value) { horizontal = value; }
    bool IsVertical() const { return vertical; }
    void SetVertical(bool value) { vertical = value; }

    // 0 shows the content's left or bottom end, and 1 its right or top. Setting one ends the glide.
    float HorizontalPosition() const { return Position(0); }
    void SetHorizontalPosition(float position) { SetPosition(0, position); }
    float VerticalPosition() const { return Position(1); }
    void SetVerticalPosition(float position) { SetPosition(1, position); }

    void StopMovement() { _velocity = {}; }

    // Once in each frame in which the content has moved, for whatever reason.
    Event<> onScroll;

private:
    // The moves along an axis that would bring the content to its ends; `down` is never above `up`.
    struct Slack {
        float down = 0.0f;
        float up = 0.0f;

        // The move that brings content which is past an end back to it.
        float Correction() const { return Clamp(0.0f, down, up); }
    };

    void Validate() const override;
    void OnLateFrame() override;
    void OnDisable() override;

    void OnDragPossible(const Pointer&) override { StopMovement(); }
    void OnBeginDrag(const Pointer&) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer&) override { _isDragged = false; }

    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    Slack SlackOn(int axis) const;
    float Position(int axis) const;
    void SetPosition(int axis, float position);
    void Shift(int axis, float distance);
    void Glide(int axis, float seconds);

    Ref<Rect> content;
    bool horizontal = true;
    bool vertical = false;
    bool inertia = true;
    bool elastic = true;
    bool _isDragged = false;
    Vec2 _velocity{};  // reference pixels a second
    Vec2 _lastPosition{};
};

}  // namespace engine
