// Small things that many screens do.
#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/scene/Scene.h"

// For words that do not apply just now.
inline constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};

// A shown copy of a widget that a screen keeps hidden as its pattern.
template <class Widget>
engine::Ref<Widget> CopyWidget(const Widget& pattern, engine::Object& parent) {
    const engine::Ref<engine::Object> copy = engine::Instantiate(pattern.Owner(), {.parent = parent});
    copy->SetActive(true);
    return copy->GetComponent<Widget>();
}

// Tells the player why not, with a tip and a buzz.
void Refuse(const std::string& tipKey);

// Keeps all touches from the UI for as long as it lives. As a local of a routine, it gives them back even when the
// routine is cut short.
class UiLock {
public:
    UiLock();
    ~UiLock();
    UiLock(const UiLock&) = delete;
    UiLock& operator=(const UiLock&) = delete;
};

// One panel's share in the resource bar, which stays on screen while anybody holds one.
class ResourceBarShare {
public:
    void SetHeld(bool isHeld);

private:
    bool _isHeld = false;
};
