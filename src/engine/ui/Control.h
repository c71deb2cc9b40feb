#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Event.h"
#include "engine/ui/Pointer.h"

namespace engine {

// What buttons and toggles have in common. A control is drawn sunk while pressed and pale while disabled, with all
// that is below it; neither touches its objects' poses or colours.
class Control : public Component, public PressHandler {
public:
    static void Describe(Fields<Control>& fields);

    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }

    // From 0 at rest to 1 when fully pressed.
    float PressDepth() const { return _pressDepth; }
    // The scale that it is drawn at.
    float DrawScale() const { return Lerp(1.0f, pressedScale, _pressDepth); }

protected:
    void OnDisable() override;

private:
    // The player has clicked it.
    virtual void Use() = 0;

    void OnPointerDown(const Pointer&) override;
    void OnPressDragged(const Pointer&) override { Release(); }
    void OnPointerUp(const Pointer&) override { Release(); }
    void OnPointerClick(const Pointer&) override;

    void Release();
    void SinkTo(float depth, float seconds);

    bool interactable = true;
    float pressedScale = 0.95f;
    float _pressDepth = 0.0f;
    Tween _sinking;
};

}  // namespace engine
