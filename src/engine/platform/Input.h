#pragma once

#include <span>

#include "engine/core/Math.h"

namespace engine {

// clang-format off
enum class Key {
    Escape, Space, Return, Tab, Backspace, Left, Right, Up, Down, LeftShift, LeftControl,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
};
// clang-format on

// A finger, or the mouse with its left button down.
struct PointerEvent {
    enum class Kind { Down, Move, Up };

    Kind kind = Kind::Move;
    int id = 0;       // tells fingers apart
    Vec2 position{};  // window pixels from the bottom left corner
};

struct KeyEvent {
    Key key = Key::Escape;
    bool isDown = true;
};

// This frame's raw input. Keys other than Escape arrive only in development mode: a phone has no keyboard.
class Input {
public:
    static std::span<const PointerEvent> PointerEvents();

    // These follow the first finger on the screen.
    static bool IsPointerHeld();
    static bool WasPointerPressed();
    static bool WasPointerReleased();
    static Vec2 PointerPosition();

    static bool IsKeyHeld(Key key);
    static bool WasKeyPressed(Key key);
    static bool WasKeyReleased(Key key);
};

}  // namespace engine
