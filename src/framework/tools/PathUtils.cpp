/*
 * Joins paths and brings their separators into one form.
 */
#include "framework/tools/PathUtils.h"

#include <algorithm>
#include <filesystem>

namespace Vexa::Tool::PathUtils {

std::string Left(std::string_view path) {
    std::string result(path);
    // Backslashes go first, so that a mixed pair such as "\/" is also found below.
    std::replace(result.begin(), result.end(), '\\', '/');
    for (auto pair = result.find("//"); pair != std::string::npos; pair = result.find("//", pair + 1)) {
        result.erase(pair, 1);
    }
    return result;
}

// An absolute `path2` replaces `path1`: "data" and "/tmp/a" give "/tmp/a".
std::string Combine(std::string_view path1, std::string_view path2) {
    return Left((std::filesystem::path(path1) / path2).string());
}

}  // namespace Vexa::Tool::PathUtils
