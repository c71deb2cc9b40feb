#pragma once

#include <string>

#include "screens/menu/StartPanel_ChildPanel.h"

namespace engine {
class Text;
}

// The menu's settings page. It holds the controls of a SettingPanel, and shows the app's version and a link.
class StartPanel_SettingsPanel : public StartPanel_ChildPanel {
public:
    static void Describe(engine::Fields<StartPanel_SettingsPanel>& fields);

    void OnTextBtnClick(const std::string& url);

private:
    void OnCreate() override;

    engine::Ref<engine::Text> VersionText;
};
