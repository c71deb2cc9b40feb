#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Fades an object of the UI with all that is below it, and switches its input.
class CanvasGroup final : public Component {
public:
    static void Describe(Fields<CanvasGroup>& fields);

    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = Clamp01(value); }

    // While false, nothing in the group answers a new touch, but it still covers what lies behind.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }

    // While false, touches pass through the group.
    bool BlocksTouches() const { return blocksTouches; }
    void SetBlocksTouches(bool value) { blocksTouches = value; }

private:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksTouches = true;
};

}  // namespace engine
