#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Text;
class SceneText;
}  // namespace engine

// A text that follows the player's language: it holds a localization key, and shows its translation afresh whenever
// the language changes. With Translate off it holds the final text.
class LocalizedText : public engine::Component {
public:
    static void Describe(engine::Fields<LocalizedText>& fields);

    // The key, or the final text.
    const std::string& Text() const { return str; }
    void SetText(std::string text);
    bool IsTranslated() const { return Translate; }
    // Counts from the next SetText.
    void SetTranslate(bool translate) { Translate = translate; }

    // Shows the text again.
    void LanguageEvent();

protected:
    virtual std::string Translated(const std::string& key) const;

private:
    void OnCreate() override;

    virtual void Show(std::string text) = 0;

    bool Translate = true;
    bool IsUseUppercase = false;
    std::string str;
};

// A localized text on a canvas. In a translation, \n breaks the line.
class UIText : public LocalizedText {
public:
    // The object's text, which is added if there is none.
    engine::Text& Te();

private:
    std::string Translated(const std::string& key) const override;
    void Show(std::string text) override;

    engine::Ref<engine::Text> t;
};

// A localized text that stands in the world.
class UIMeshText : public LocalizedText {
public:
    // The object's scene text, which is added if there is none.
    engine::SceneText& Te();

private:
    void Show(std::string text) override;

    engine::Ref<engine::SceneText> t;
};
