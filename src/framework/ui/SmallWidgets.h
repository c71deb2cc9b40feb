#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Canvas;
}

// Shows an object while a toggle is on. Content ties OnToggleClick to the toggle's onChange.
class UI_Toggle : public engine::Component {
public:
    static void Describe(engine::Fields<UI_Toggle>& fields);

    void OnToggleClick(bool isOk) { toggleGO->SetActive(isOk); }

private:
    engine::Ref<engine::Object> toggleGO;
};

// Fits the canvas to the screen: one wider than 9:16 keeps the UI's height, and a narrower one its width.
class CanvasGroupSetting : public engine::Component {
public:
    static void Describe(engine::Fields<CanvasGroupSetting>& fields);

    // `ro` is the screen's width over its height.
    void SetMatch(float ro);

private:
    void OnCreate() override;

    engine::Ref<engine::Canvas> group_;
};
