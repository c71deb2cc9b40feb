/*
 * Gathers pointer and key events into a per-frame state, which the static queries read. BeginFrame
 * must come before the frame's events are added, as it clears what lasts one frame only; held keys
 * and the leading finger carry over.
 */
#include "engine/platform/Input.h"

#include "engine/platform/InputState.h"
#include "engine/platform/Platform.h"

namespace engine {
namespace {

const InputState& State() {
    return GetSystem<InputState>();
}

std::size_t Bit(Key key) {
    return static_cast<std::size_t>(key);
}

}  // namespace

void InputState::BeginFrame() {
    pointerEvents.clear();
    wasPointerPressed = wasPointerReleased = false;
    pressedKeys.reset();
    releasedKeys.reset();
}

void InputState::Add(const PointerEvent& event) {
    pointerEvents.push_back(event);
    // While one finger leads, others appear in the event list but neither move the pointer nor
    // press it.
    if (firstFinger && *firstFinger != event.id) return;

    pointerPosition = event.position;
    if (event.kind == PointerEvent::Kind::Down) {
        firstFinger = event.id;
        wasPointerPressed = true;
    } else if (event.kind == PointerEvent::Kind::Up && firstFinger) {
        firstFinger.reset();
        wasPointerReleased = true;
    }
}

void InputState::Add(const KeyEvent& event) {
    // Outside dev mode only Escape gets through.
    if (event.key != Key::Escape && !Platform::Current().Info().isDevMode) return;
    // Only changes count. A key that goes down and up within one frame is both pressed and
    // released, though no longer held.
    if (heldKeys[Bit(event.key)] == event.isDown) return;
    heldKeys[Bit(event.key)] = event.isDown;
    (event.isDown ? pressedKeys : releasedKeys).set(Bit(event.key));
}

std::span<const PointerEvent> Input::PointerEvents() {
    return State().pointerEvents;
}

bool Input::IsPointerHeld() {
    return State().firstFinger.has_value();
}

bool Input::WasPointerPressed() {
    return State().wasPointerPressed;
}

bool Input::WasPointerReleased() {
    return State().wasPointerReleased;
}

Vec2 Input::PointerPosition() {
    return State().pointerPosition;
}

bool Input::IsKeyHeld(Key key) {
    return State().heldKeys[Bit(key)];
}

bool Input::WasKeyPressed(Key key) {
    return State().pressedKeys[Bit(key)];
}

bool Input::WasKeyReleased(Key key) {
    return State().releasedKeys[Bit(key)];
}

}  // namespace engine
