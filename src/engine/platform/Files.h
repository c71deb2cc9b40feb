// Whole-file reads and writes that never leave half a file behind.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine::files {

// None when the file is missing or unreadable.
std::optional<std::string> Read(const std::string& path);

// Writes beside the file, syncs and renames, making the folder if need be. On failure the old file is untouched.
[[nodiscard]] bool WriteAtomically(const std::string& path, std::string_view bytes);

// Renames a damaged file to a name that nothing else has, so that it can be inspected. Returns that name.
std::optional<std::string> SetAside(const std::string& path);

// The folder that holds the running program.
std::string ProgramFolder();

}  // namespace engine::files
