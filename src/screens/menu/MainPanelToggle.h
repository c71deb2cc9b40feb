#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// The looks of one of the menu's tabs: lit while it is on, with the selection bar slid behind it.
class MainPanelToggle : public engine::Component {
public:
    static void Describe(engine::Fields<MainPanelToggle>& fields);

    void OnToggleClick(bool isOk);
    void SetActive(bool isOk);

private:
    engine::Ref<engine::Image> ToggleIcon;
    engine::Ref<engine::Text> ToggleText;
    engine::Color ToggleTextDisableColor;
    engine::Sprite normal;
    engine::Sprite disable;
    engine::Ref<engine::Object> seleBar;              // a sibling, shared by the tabs
    std::vector<engine::Ref<engine::Object>> goList;  // active only while the tab is on
};
