#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace Vexa::Data {

// None unless the whole text is a decimal number that fits an int.
inline std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

}  // namespace Vexa::Data
