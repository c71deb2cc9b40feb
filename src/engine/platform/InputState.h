#pragma once

#include <bitset>
#include <optional>
#include <vector>

#include "engine/core/System.h"
#include "engine/platform/Input.h"

namespace engine {

// What Input reads. The engine feeds it as each frame begins.
struct InputState : System {
    using Keys = std::bitset<static_cast<std::size_t>(Key::F12) + 1>;

    void BeginFrame();
    void Add(const PointerEvent& event);
    void Add(const KeyEvent& event);

    std::vector<PointerEvent> pointerEvents;
    std::optional<int> firstFinger;
    Vec2 pointerPosition{};
    bool wasPointerPressed = false;
    bool wasPointerReleased = false;
    Keys heldKeys;
    Keys pressedKeys;
    Keys releasedKeys;
};

}  // namespace engine
