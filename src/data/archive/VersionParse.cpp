/*
 * Splits a dotted version into its numbers, which are compared from the left until a part differs.
 */
#include "data/archive/VersionParse.h"

#include <ranges>

#include "data/format/ParseInt.h"

namespace {

// Empty when a part is not a number.
std::vector<int> ParseNumbers(std::string_view text) {
    std::vector<int> numbers;
    for (const auto part : std::views::split(text, '.')) {
        if (part.empty()) continue;
        const std::optional<int> number = Vexa::Data::ParseInt({part.begin(), part.end()});
        if (!number || *number < 0) return {};
        numbers.push_back(*number);
    }
    return numbers;
}

}  // namespace

VersionParse::VersionParse(const std::string& version) : _version(version), _numbers(ParseNumbers(version)) {
    // Null parses to three zeros, so this does not recurse further. The text becomes 0.0.0 too,
    // which is what IsNull looks at.
    if (_numbers.empty()) *this = Null();
}

int VersionParse::Compare(const VersionParse& ver1, const VersionParse& ver2) {
    for (std::size_t i = 0; i < ver1._numbers.size(); ++i) {
        // 4.1 against 4.1.2 gives 0, but 4.1.2 against 4.1 gives 1, since the missing part reads
        // as 0.
        if (ver1[i] != ver2[i]) return ver1[i] > ver2[i] ? 1 : -1;
    }
    return 0;
}

int VersionParse::Compare(const std::string& ver1, const std::string& ver2) {
    return Compare(VersionParse(ver1), VersionParse(ver2));
}
