/*
 * Packs language files into one list of rows, in the order of the files and their entries.
 * PackLanguages makes sure that a key occurs once across all files, and ReadRow splits the entry's
 * text at each | and stores the pieces by their place in kColumns. Mistakes are reported at the
 * key of the entry concerned.
 */
#include "LanguagePacker.h"

#include <array>
#include <map>
#include <ranges>

#include <fmt/core.h>

using engine::Node;

namespace {

// The member pointer lets ReadRow fill the fields of a row in a loop.
struct Column {
    const char* name;
    std::string languageData::*text;
};

// The order is that of the texts in a row of the files; swapping two lines here would file texts
// under the wrong language.
constexpr std::array<Column, 10> kColumns{{
    {"en", &languageData::English},
    {"zh-Hans", &languageData::简体中文},
    {"zh-Hant", &languageData::繁体中文},
    {"ja", &languageData::日本語},
    {"ko", &languageData::한국},
    {"fr", &languageData::Français},
    {"de", &languageData::Deutsche},
    {"es", &languageData::Español},
    {"pt", &languageData::Português},
    {"ru", &languageData::русскийязык},
}};

std::string Trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\n";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    // The second search cannot fail, since a character that is not blank has been found.
    return std::string(text.substr(first, text.find_last_not_of(kBlanks) + 1 - first));
}

// Blank cells between marks are kept, so "a||b" gives three and ReadRow can name the language that
// lacks its text.
std::vector<std::string> Cells(std::string_view row) {
    std::vector<std::string> cells;
    for (const auto cell : std::views::split(row, '|')) cells.push_back(Trimmed({cell.begin(), cell.end()}));
    return cells;
}

languageData ReadRow(const Node::Entry& entry) {
    // A value that is not a scalar counts as no cells and so ends in the same error as a wrong
    // number of them.
    const auto cells = entry.value.IsScalar() ? Cells(entry.value.Text()) : std::vector<std::string>();
    if (cells.size() != kColumns.size()) {
        entry.key.Fail(fmt::format("{} has {} texts, but needs {} with | between them", entry.Name(), cells.size(),
                                   kColumns.size()));
    }
    languageData row{.Key = entry.Name()};
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (cells[i].empty()) entry.key.Fail(fmt::format("{} has no text for {}", entry.Name(), kColumns[i].name));
        row.*kColumns[i].text = cells[i];
    }
    return row;
}

}  // namespace

std::vector<languageData> PackLanguages(const std::vector<Node>& files) {
    std::vector<languageData> rows;
    std::map<std::string, Node> keys;
    for (const Node& file : files) {
        for (const Node::Entry& entry : file.Entries()) {
            // emplace leaves an existing entry alone, so `first` still points to the earlier key
            // and the message can say where it is.
            if (const auto [first, isNew] = keys.emplace(entry.Name(), entry.key); !isNew) {
                entry.key.Fail(fmt::format("{} is already a key at {}:{}", entry.Name(), first->second.File(),
                                           first->second.Line()));
            }
            rows.push_back(ReadRow(entry));
        }
    }
    return rows;
}
