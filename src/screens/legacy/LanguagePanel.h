#pragma once

#include "data/language/LocalizationManger.h"
#include "framework/ui/UIPanel.h"

// The older choice of language, among three. The settings page has replaced it.
class LanguagePanel : public Vexa::UI::UIPanel {
public:
    static void Describe(engine::Fields<LanguagePanel>& fields);

    void OnChineseClick() { Choose(LanguageType::简体中文); }
    void OnEnglishClick() { Choose(LanguageType::English); }
    void OnPortuguêsClick() { Choose(LanguageType::Português); }
    void Back();

private:
    using LanguageType = LocalizationManger::LanguageType;

    void Choose(LanguageType language);
};
