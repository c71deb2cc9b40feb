// The small parts of the store page that answer to touches.
#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

// The background of the row of goods: a touch stops the row, and its release snaps the row to an entry.
class StartPanel_StoreTouchPad : public engine::Component, public engine::PressHandler {
private:
    void OnPointerDown(const engine::Pointer&) override;
    void OnPointerUp(const engine::Pointer&) override;
};

// The same for a touch on an entry, except that a tap brings that very entry to the middle.
class StartPanel_StoreBtn : public engine::Component, public engine::PressHandler {
private:
    void OnPointerDown(const engine::Pointer&) override;
    void OnPointerClick(const engine::Pointer&) override;
    void OnFrame() override;

    bool isDown = false;
};

// The mark of a store tab, which slides in as the tab is chosen and out as it is left.
class StartPanel_StoreToggle : public engine::Component {
public:
    static void Describe(engine::Fields<StartPanel_StoreToggle>& fields);

    void OnToggle(bool isOk);

private:
    engine::Ref<engine::Object> toggleGO;
    engine::Tween _tweener;
};
