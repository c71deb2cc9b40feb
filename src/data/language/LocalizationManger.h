#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Hook.h"

// Turns text keys into the texts of the player's language, as content/language gives them. The device's language
// decides until the player has chosen one.
class LocalizationManger {
public:
    // The values are stored in the preferences.
    enum class LanguageType {
        简体中文 = 1,
        English,
        日本語,
        Português,
        Français,
        Deutsche,
        Español,
        русскийязык,
        繁體中文,
        한국어,
    };

    // The preference whose presence says that the player has chosen a language.
    static constexpr const char* kHasChosenKey = "SetLanguage";

    LocalizationManger() { ParseJson(); }

    // The game's instance, made on first use.
    static LocalizationManger& Init();
    // Replaces it, so do not keep the reference that Init gave. After null the next use makes a new one.
    static void SetInit(std::unique_ptr<LocalizationManger> instance);
    static void init() {}
    // Runs after every change of language.
    static engine::Hook<>& EventChangeLanguage();

    // "KeyError!" for a key that the table lacks.
    std::string GetText(std::string_view key) const;

    LanguageType CurrentLanguage() const { return langType; }
    // Takes a LanguageType's value. The choice holds only once kHasChosenKey has been stored.
    void SetLang(int type);

private:
    void ParseJson();

    std::map<std::string, std::string, std::less<>> Language;
    LanguageType langType{};
};
