// Precondition checks. Each throws when its condition fails, which ends the operation in progress; the message is
// formatted only then.
#pragma once

#include <string_view>

#include <fmt/core.h>

namespace Vexa::Tool::Checker {

namespace detail {
[[noreturn]] void Fail(fmt::string_view format, fmt::format_args args);
[[noreturn]] void FailArgument(std::string_view argName, fmt::string_view format, fmt::format_args args);
}  // namespace detail

// These three throw std::runtime_error.

template <class... Args>
void IsTrue(bool value, fmt::format_string<const Args&...> format, const Args&... args) {
    if (!value) detail::Fail(format, fmt::make_format_args(args...));
}

template <class... Args>
void IsFalse(bool value, fmt::format_string<const Args&...> format, const Args&... args) {
    IsTrue(!value, format, args...);
}

// For whatever can be absent: a pointer, a Ref, an optional, a Template, an Action.
template <class Nullable, class... Args>
void NotNull(const Nullable& arg, fmt::format_string<const Args&...> format, const Args&... args) {
    IsTrue(static_cast<bool>(arg), format, args...);
}

// Throws std::invalid_argument, naming the argument.
template <class... Args>
void NotEmptyOrNull(std::string_view arg, std::string_view argName, fmt::format_string<const Args&...> format,
                    const Args&... args) {
    if (arg.empty()) detail::FailArgument(argName, format, fmt::make_format_args(args...));
}

}  // namespace Vexa::Tool::Checker
