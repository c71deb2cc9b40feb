// The names of enumerators, for content files and logs, taken from the compiler so that no list can fall behind.
// Covers scoped enumerations with values from -1 to 78.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace engine {

namespace detail {

inline constexpr int kLowestEnumerator = -1;
inline constexpr int kEnumeratorCount = 80;

// The signature ends in "Value = Shape::Circle]" for an enumerator and in "Value = (Shape)7]" for a gap.
template <auto Value>
constexpr auto EnumeratorName() {
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_suffix(1);
    text.remove_prefix(text.find_last_of(":) ") + 1);
    return text[0] == '-' || (text[0] >= '0' && text[0] <= '9') ? std::string_view() : text;
}

template <class E, int... Index>
constexpr auto EnumeratorNames(std::integer_sequence<int, Index...>) {
    return std::array{EnumeratorName<static_cast<E>(Index + kLowestEnumerator)>()...};
}

// Indexed by value - kLowestEnumerator; gaps are empty.
template <class E>
inline constexpr auto kEnumeratorNames = EnumeratorNames<E>(std::make_integer_sequence<int, kEnumeratorCount>());

}  // namespace detail

// Empty for a value without a name.
template <class E>
constexpr std::string_view EnumName(E value) {
    const int index = static_cast<int>(value) - detail::kLowestEnumerator;
    return index >= 0 && index < detail::kEnumeratorCount ? detail::kEnumeratorNames<E>[index] : std::string_view();
}

template <class E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
    for (int index = 0; index < detail::kEnumeratorCount && !name.empty(); ++index) {
        if (detail::kEnumeratorNames<E>[index] == name) return static_cast<E>(index + detail::kLowestEnumerator);
    }
    return std::nullopt;
}

// For enumerations whose values are bits: whether the two sets share one.
template <class E>
constexpr bool HasFlag(E flags, E flag) {
    return (static_cast<int>(flags) & static_cast<int>(flag)) != 0;
}

template <class E>
constexpr E WithFlag(E flags, E flag) {
    return static_cast<E>(static_cast<int>(flags) | static_cast<int>(flag));
}

}  // namespace engine
