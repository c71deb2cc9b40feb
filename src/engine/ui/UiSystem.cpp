/*
 * Turns raw pointer events into calls on press and drag handlers, and rebuilds the canvases in the
 * layout phase. A Down finds the topmost object, picks the nearest press and drag handlers from
 * there upwards and stores them as a Touch under the pointer's id. Later events with that id go to
 * the same receivers wherever the finger wanders, until Release removes the entry. Handlers may
 * change the scene in any call, so permission and hits are worked out anew when a click is
 * decided.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <ranges>

#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Enabled.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Rect.h"

namespace engine {

namespace {

// An object scaled to 0 along x or y has no inverse transform, so it is ruled out before the point
// is taken into its local space.
bool Covers(const Object& object, Vec3 worldPoint) {
    const Vec3 scale = object.WorldScale();
    return scale.x != 0.0f && scale.y != 0.0f && LocalAreaOf(object).Contains(ToVec2(object.ToLocal(worldPoint)));
}

bool TakesTouches(const Object& object) {
    const Image* image = Enabled<Image>(object);
    return (image && image->BlocksTouches()) || Enabled<PressHandler>(object) || Enabled<DragHandler>(object);
}

// Children are searched from last to first, and before their parent. A child outside its parent's
// rectangle can still be hit, unless the parent has a Mask. An inactive object or a group that
// does not block touches rules out its whole subtree.
Ref<Object> TopmostAt(Object& object, Vec3 worldPoint) {
    const CanvasGroup* group = Enabled<CanvasGroup>(object);
    if (!object.IsActive() || (group && !group->BlocksTouches())) return {};
    if (Enabled<Mask>(object) && !Covers(object, worldPoint)) return {};

    for (Object* child : object.ChildList() | std::views::reverse) {
        if (const Ref<Object> hit = TopmostAt(*child, worldPoint)) return hit;
    }
    return TakesTouches(object) && Covers(object, worldPoint) ? &object : nullptr;
}

template <class Handler>
Ref<Object> NearestWith(Ref<Object> object) {
    while (object && !Enabled<Handler>(*object)) object = object->Parent();
    return object;
}

// To each of the object's running handlers. Any of them may destroy or hide the others.
template <class Handler>
void Send(Ref<Object> object, void (Handler::*callback)(const Pointer&), const Pointer& pointer) {
    if (!object) return;
    for (const Ref<Component>& component : object->GetComponents<Component>()) {
        const Ref<Handler> handler = component.As<Handler>();
        // Whether a component runs is asked just before its own call, since an earlier handler may
        // have stopped it.
        if (handler && component->IsRunning()) Guarded("a pointer event", [&] { (handler.Get()->*callback)(pointer); });
    }
}

bool StartsDrag(const Object& dragged, float pixels) {
    const DragHandler* handler = Enabled<DragHandler>(dragged);
    const Ref<Canvas> canvas = dragged.GetComponentInParents<Canvas>();
    // The threshold scales with the canvas: one of 10 at a scale of 2 needs a move of more than 20
    // pixels.
    return handler && canvas && pixels > handler->DragThreshold() * canvas->Scale();
}

}  // namespace

void UiSystem::AddCanvas(Canvas& canvas) {
    _canvases.emplace_back(canvas);
}

void UiSystem::RemoveCanvas(Canvas& canvas) {
    std::erase(_canvases, Ref<Canvas>(canvas));
}

std::vector<Ref<Canvas>> UiSystem::Canvases() const {
    std::vector<Ref<Canvas>> sorted = _canvases;
    // Stable, so canvases of equal order stay in the order they were added; one without a camera
    // counts as order 0.
    std::ranges::stable_sort(
        sorted, {}, [](const Ref<Canvas>& canvas) { return canvas->GetCamera() ? canvas->GetCamera()->Order() : 0; });
    return sorted;
}

Ref<Object> UiSystem::HitTest(Vec2 screenPoint) const {
    const std::vector<Ref<Canvas>> canvases = Canvases();
    for (const Ref<Canvas>& canvas : canvases | std::views::reverse) {
        if (const Ref<Object> hit = TopmostAt(canvas->Owner(), canvas->ScreenToWorld(screenPoint))) return hit;
    }
    return {};
}

// Climbs towards the root, and any group on the way that is not interactable refuses. Reaching the
// foreground object ends the climb with a yes, so groups above it and the input switch have no
// say. An object outside the foreground gets to the root and is refused there while a foreground
// exists.
bool UiSystem::MayAnswer(const Object& object) const {
    const CanvasGroup* group = Enabled<CanvasGroup>(object);
    if (group && !group->IsInteractable()) return false;

    // What has suspended the game answers whatever state the game left its own UI in, and nothing else does.
    const Ref<Object> foreground = Engine::Current().Foreground();
    if (foreground == &object) return true;
    return object.Parent() ? MayAnswer(*object.Parent()) : _isInputEnabled && !foreground;
}

Ref<Object> UiSystem::PressReceiver(Ref<Object> hit) {
    return NearestWith<PressHandler>(hit);
}

Ref<Object> UiSystem::DragReceiver(Ref<Object> hit) {
    return NearestWith<DragHandler>(hit);
}

void UiSystem::Run(Phase phase) {
    if (phase == Phase::Input) {
        for (const PointerEvent& event : Input::PointerEvents()) Dispatch(event);
    } else if (phase == Phase::Layout) {
        for (const Ref<Canvas>& canvas : _canvases) Guarded("the UI's layout", [&] { canvas->Rebuild(); });
    }
}

void UiSystem::Dispatch(const PointerEvent& event) {
    if (event.kind == PointerEvent::Kind::Down) {
        Release(event.id, false);  // in case the last release was lost
        Press(event);
    } else if (const auto touch = _touches.find(event.id); touch != _touches.end()) {
        // An Up may carry a new position, so the move is handled first: a last drag step is
        // delivered, and a click is judged where the finger left.
        Move(touch->second, event.position);
        if (event.kind == PointerEvent::Kind::Up) Release(event.id, true);
    }
}

void UiSystem::Press(const PointerEvent& event) {
    const Ref<Object> hit = HitTest(event.position);
    if (!hit || !MayAnswer(*hit)) return;

    const Touch touch{
        {event.id, event.position, event.position, {}}, UnlessHeld(PressReceiver(hit)), UnlessHeld(DragReceiver(hit))};
    // Stored before the handlers are called, so the receivers already count as held while those
    // run.
    _touches.emplace(event.id, touch);
    Send(touch.pressed, &PressHandler::OnPointerDown, touch.pointer);
    Send(touch.dragged, &DragHandler::OnDragPossible, touch.pointer);
}

void UiSystem::Move(Touch& touch, Vec2 position) {
    Pointer& pointer = touch.pointer;
    if (position == pointer.position) return;
    pointer.delta = position - pointer.position;
    pointer.position = position;

    if (!touch.isDragging) {
        // Measured from where the press began and not from the last move, so many small moves add
        // up to a drag.
        if (!touch.dragged || !StartsDrag(*touch.dragged, Distance(position, pointer.pressPosition))) return;
        touch.isDragging = true;
        Send(touch.pressed, &PressHandler::OnPressDragged, pointer);
        Send(touch.dragged, &DragHandler::OnBeginDrag, pointer);
    }
    // The move that starts a drag also sends OnDrag, with the delta of that move alone and not the
    // whole way from the press.
    Send(touch.dragged, &DragHandler::OnDrag, pointer);
}

void UiSystem::Release(int id, bool mayClick) {
    // Taken out of the map before any handler runs, so the receivers are free again and a second
    // release of this id does nothing.
    const auto entry = _touches.extract(id);
    if (!entry) return;
    const Touch& touch = entry.mapped();

    Send(touch.pressed, &PressHandler::OnPointerUp, touch.pointer);
    if (touch.isDragging) {
        // A drag ends without a click. Otherwise the press receiver must still be allowed to
        // answer and still lie under the finger, both checked after OnPointerUp has had its
        // effect.
        Send(touch.dragged, &DragHandler::OnEndDrag, touch.pointer);
    } else if (mayClick && touch.pressed && MayAnswer(*touch.pressed) &&
               PressReceiver(HitTest(touch.pointer.position)) == touch.pressed) {
        Send(touch.pressed, &PressHandler::OnPointerClick, touch.pointer);
    }
}

// A widget follows one finger at a time.
Ref<Object> UiSystem::UnlessHeld(Ref<Object> receiver) const {
    for (const auto& [id, touch] : _touches) {
        // Holding either role blocks both. A null receiver may match an empty slot, but the result
        // is null either way.
        if (touch.pressed == receiver || touch.dragged == receiver) return {};
    }
    return receiver;
}

}  // namespace engine
