#pragma once

#include <map>
#include <vector>

#include "engine/core/System.h"
#include "engine/platform/Input.h"
#include "engine/scene/Object.h"
#include "engine/ui/Pointer.h"

namespace engine {

class Canvas;

// Keeps the canvases laid out, and turns raw touches into the events of Pointer.h.
class UiSystem : public System {
public:
    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);
    // From the bottom one to the top one.
    std::vector<Ref<Canvas>> Canvases() const;

    bool IsInputEnabled() const { return _isInputEnabled; }
    void SetInputEnabled(bool enabled) { _isInputEnabled = enabled; }

    Ref<Object> HitTest(Vec2 screenPoint) const;
    // Whether the switch for all input and the groups above the object let it answer.
    bool MayAnswer(const Object& object) const;
    // The objects that get the press and the drag of a touch on `hit`.
    static Ref<Object> PressReceiver(Ref<Object> hit);
    static Ref<Object> DragReceiver(Ref<Object> hit);

    void Run(Phase phase) override;

private:
    struct Touch {
        Pointer pointer;
        Ref<Object> pressed;
        Ref<Object> dragged;
        bool isDragging = false;
    };

    void Dispatch(const PointerEvent& event);
    void Press(const PointerEvent& event);
    void Move(Touch& touch, Vec2 position);
    void Release(int id, bool mayClick);
    Ref<Object> UnlessHeld(Ref<Object> receiver) const;

    std::vector<Ref<Canvas>> _canvases;
    std::map<int, Touch> _touches;
    bool _isInputEnabled = true;
};

}  // namespace engine
