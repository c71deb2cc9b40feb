#pragma once

#include <optional>
#include <string>

#include "data/format/Members.h"

namespace Vexa::Data {

// A row as it was when the game had two languages. No table has this form any more.
struct LanguageData {
    std::string ID;
    std::string English;
    std::string Chinese;
};

}  // namespace Vexa::Data

// A row of the language table: one key, and its text in every language.
struct languageData {
    static constexpr const char* kTablePath = "Language/language";

    std::optional<std::string> Key;
    std::string 简体中文;
    std::string English;
    std::string Français;
    std::string Deutsche;
    std::string 日本語;
    std::string 한국;
    std::string Português;
    std::string Español;
    std::string 繁体中文;
    std::string русскийязык;
};

void ForEachMember(Vexa::Data::Is<languageData> auto& row, auto&& member) {
    member("Key", row.Key);
    member("简体中文", row.简体中文);
    member("English", row.English);
    member("Français", row.Français);
    member("Deutsche", row.Deutsche);
    member("日本語", row.日本語);
    member("한국", row.한국);
    member("Português", row.Português);
    member("Español", row.Español);
    member("繁体中文", row.繁体中文);
    member("русскийязык", row.русскийязык);
}
