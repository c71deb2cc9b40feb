/*
 * Turns a stored key or final text into what is shown. Creation, SetText and a change of language
 * all lead to LanguageEvent, which translates, then applies upper case, then hands the result to
 * the subclass's Show. The text component is looked up at the first use and kept.
 */
#include "framework/ui/UIText.h"

#include "data/language/LocalizationManger.h"
#include "engine/content/Fields.h"
#include "engine/ui/SceneText.h"
#include "engine/ui/Text.h"
#include "framework/ui/RichText.h"

using namespace engine;

namespace {

template <class T>
T& FindOrAdd(Ref<T>& known, Object& object) {
    if (!known) known = object.GetComponent<T>();
    if (!known) known = object.AddComponent<T>();
    return *known;
}

}  // namespace

void LocalizedText::Describe(Fields<LocalizedText>& fields) {
    fields.Add("Translate", &LocalizedText::Translate)
        .Add("IsUseUppercase", &LocalizedText::IsUseUppercase)
        .Add("str", &LocalizedText::str);
}

void LocalizedText::SetText(std::string text) {
    str = std::move(text);
    LanguageEvent();
}

void LocalizedText::LanguageEvent() {
    // A text that code has yet to fill in has no key, and shows nothing.
    const std::string text = Translate && !str.empty() ? Translated(str) : str;
    Show(IsUseUppercase ? ToUpperCase(text) : text);
}

std::string LocalizedText::Translated(const std::string& key) const {
    return LocalizationManger::Init().GetText(key);
}

void LocalizedText::OnCreate() {
    // The event reports only later changes, so the first text is shown here.
    LanguageEvent();
    LocalizationManger::EventChangeLanguage().Add(this, &LocalizedText::LanguageEvent);
}

engine::Text& UIText::Te() {
    return FindOrAdd(t, Owner());
}

std::string UIText::Translated(const std::string& key) const {
    // A backslash and an n, two characters. They are replaced before LanguageEvent applies upper
    // case, which would turn them into \N and hide them from this search.
    constexpr std::string_view kBreak = "\\n";
    std::string text = LocalizedText::Translated(key);
    // In a\nb the mark is found at 1 and two characters become one; the search goes on from 1,
    // where the line break no longer matches.
    for (auto at = text.find(kBreak); at != std::string::npos; at = text.find(kBreak, at)) {
        text.replace(at, kBreak.size(), "\n");
    }
    return text;
}

void UIText::Show(std::string text) {
    Te().SetText(std::move(text));
}

SceneText& UIMeshText::Te() {
    return FindOrAdd(t, Owner());
}

void UIMeshText::Show(std::string text) {
    Te().SetText(std::move(text));
}
