// File paths with single forward slashes.
#pragma once

#include <string>
#include <string_view>

#include <fmt/core.h>

namespace Vexa::Tool::PathUtils {

// Turns backslashes into slashes, and then each pair of slashes into one.
std::string Left(std::string_view path);

template <class... Args>
std::string LeftFormat(fmt::format_string<const Args&...> format, const Args&... args) {
    return Left(fmt::vformat(format, fmt::make_format_args(args...)));
}

std::string Combine(std::string_view path1, std::string_view path2);

}  // namespace Vexa::Tool::PathUtils
