/*
 * Holds the texts of one language in a map from key to text, which GetText searches. ParseJson
 * settles the language from the preferences or the device, then fills the map from the language
 * table; it runs on construction and again in SetLang. The instance and the change hook live side
 * by side in an engine system, so handlers stay attached when SetInit replaces the instance.
 */
#include "data/language/LocalizationManger.h"

#include <memory>

#include "data/format/Serializer.h"
#include "data/language/languageData.h"
#include "engine/content/Content.h"
#include "engine/core/System.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Text.h"

using namespace engine;
using LanguageType = LocalizationManger::LanguageType;

namespace {

constexpr const char* kLanguageKey = "language";

// What lasts as long as the engine.
struct LocalizationState : System {
    std::unique_ptr<LocalizationManger> instance;
    Hook<> changeLanguage;
};

// `locale` is a name such as "de", "pt_BR" or "zh_TW". Japanese is reached only by the player's own choice.
LanguageType LanguageOfLocale(std::string_view locale) {
    // "pt_BR" gives "pt". Without a separator the whole name is the code.
    const std::string_view code = locale.substr(0, locale.find_first_of("_-.@"));
    const auto mentions = [locale](std::string_view part) { return locale.find(part) != std::string_view::npos; };
    if (code == "zh") {
        // Hans outweighs a region, so "zh_Hans_HK" is simplified while "zh_HK" is traditional. A
        // plain "zh" is simplified.
        const bool isTraditional =
            !mentions("Hans") && (mentions("Hant") || mentions("TW") || mentions("HK") || mentions("MO"));
        return isTraditional ? LanguageType::繁體中文 : LanguageType::简体中文;
    }
    if (code == "pt") return LanguageType::Português;
    if (code == "fr") return LanguageType::Français;
    if (code == "de") return LanguageType::Deutsche;
    if (code == "es") return LanguageType::Español;
    if (code == "ru") return LanguageType::русскийязык;
    if (code == "ko") return LanguageType::한국어;
    return LanguageType::English;
}

// Whose forms of the Chinese characters the language uses.
const char* ScriptLocale(LanguageType language) {
    switch (language) {
        case LanguageType::日本語: return "ja";
        case LanguageType::한국어: return "ko";
        case LanguageType::繁體中文: return "zh_TW";
        // Also serves the languages that are not written with Chinese characters.
        default: return "zh_CN";
    }
}

std::string TextOf(const languageData& row, LanguageType language) {
    switch (language) {
        case LanguageType::简体中文: return row.简体中文;
        case LanguageType::English: return row.English;
        case LanguageType::日本語: return row.日本語;
        case LanguageType::Português: return row.Português;
        case LanguageType::Français: return row.Français;
        case LanguageType::Deutsche: return row.Deutsche;
        case LanguageType::Español: return row.Español;
        case LanguageType::русскийязык: return row.русскийязык;
        // The record spells this column and the Korean one differently from the enumerators.
        case LanguageType::繁體中文: return row.繁体中文;
        case LanguageType::한국어: return row.한국;
    }
    // Reached for a number that is no enumerator, which can come from the preference because
    // ParseJson casts it unchecked.
    return "Key = Null !!!";
}

}  // namespace

LocalizationManger& LocalizationManger::Init() {
    auto& instance = GetSystem<LocalizationState>().instance;
    // The constructor loads the table and may throw. The pointer then stays null, and the next
    // call tries again.
    if (!instance) instance = std::make_unique<LocalizationManger>();
    return *instance;
}

void LocalizationManger::SetInit(std::unique_ptr<LocalizationManger> instance) {
    GetSystem<LocalizationState>().instance = std::move(instance);
}

Hook<>& LocalizationManger::EventChangeLanguage() {
    return GetSystem<LocalizationState>().changeLanguage;
}

std::string LocalizationManger::GetText(std::string_view key) const {
    const auto row = Language.find(key);
    // An empty key gives the error text even if the table has a row for it.
    return key.empty() || row == Language.end() ? "KeyError!" : row->second;
}

void LocalizationManger::SetLang(int type) {
    Preferences::SetInt(kLanguageKey, type);
    ParseJson();
    // Comes after ParseJson, so that handlers asking for texts get the new language.
    EventChangeLanguage()();
}

void LocalizationManger::ParseJson() {
    // Until the player has chosen, each load takes the device's language afresh and stores it,
    // over whatever SetLang has just written.
    if (!Preferences::Has(kHasChosenKey) || !Preferences::Has(kLanguageKey)) {
        const LanguageType ofDevice = LanguageOfLocale(Platform::Current().Info().systemLanguage);
        Preferences::SetInt(kLanguageKey, static_cast<int>(ofDevice));
    }
    const int stored = Preferences::GetInt(kLanguageKey);
    // The enumerators start at 1, so 0 names no language and falls back to the first.
    langType = stored == 0 ? LanguageType::简体中文 : static_cast<LanguageType>(stored);
    Text::SetLanguage(ScriptLocale(langType));

    // emplace does not replace an existing key, so without this a second load would throw at its
    // first row as a duplicate.
    Language.clear();
    const std::string table = content::ReadFile(languageData::kTablePath);
    for (const languageData& row : Serializer::FromJson<std::vector<languageData>>(table)) {
        if (!row.Key) throw std::invalid_argument("a row of the language table has no key");
        if (!Language.emplace(*row.Key, TextOf(row, langType)).second) {
            throw std::invalid_argument("two rows of the language table have the key " + *row.Key);
        }
    }
}
