/*
 * Three buttons lead to Choose, which hands the language's number to the localization manager and
 * then closes the panel.
 */
#include "screens/legacy/LanguagePanel.h"

#include "engine/content/Fields.h"
#include "framework/App.h"
#include "framework/ui/UIManager.h"

void LanguagePanel::Describe(engine::Fields<LanguagePanel>& fields) {
    fields.Inherit<UIPanel>()
        .Method("OnChineseClick", &LanguagePanel::OnChineseClick)
        .Method("OnEnglishClick", &LanguagePanel::OnEnglishClick)
        .Method("OnPortuguêsClick", &LanguagePanel::OnPortuguêsClick)
        .Method("Back", &LanguagePanel::Back);
}

void LanguagePanel::Choose(LanguageType language) {
    LocalizationManger::Init().SetLang(static_cast<int>(language));
    Back();
}

void LanguagePanel::Back() {
    // This hides whichever panel is on top, so it counts on this one being there.
    Vexa::App::UI().HideTopPanel(true);
}
