/*
 * Writes the version label once on creation, so that version 1.2 reads "V 1.2", and passes
 * whatever url its click handler is given to the platform to open.
 */
#include "screens/settings/StartPanel_SettingsPanel.h"

#include "engine/content/Fields.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Text.h"

using namespace engine;

void StartPanel_SettingsPanel::Describe(Fields<StartPanel_SettingsPanel>& fields) {
    fields.Inherit<StartPanel_ChildPanel>()
        .Add("VersionText", &StartPanel_SettingsPanel::VersionText)
        .Method("OnTextBtnClick", &StartPanel_SettingsPanel::OnTextBtnClick);
}

void StartPanel_SettingsPanel::OnCreate() {
    VersionText->SetText("V " + Platform::Current().Info().appVersion);
}

void StartPanel_SettingsPanel::OnTextBtnClick(const std::string& url) {
    Platform::Current().OpenUrl(url);
}
