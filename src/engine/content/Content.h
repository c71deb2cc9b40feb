// The game's packaged files, by their paths inside the content folders.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/content/Node.h"

namespace engine::content {

// Where the file is on disk, if there is one. Paths that would leave the content folders find nothing.
std::optional<std::string> Locate(const std::string& path);

// These two throw a ContentError for a missing file. A document is parsed once and kept.
std::string ReadFile(const std::string& path);
Node Document(const std::string& path);

// The files below `folder` with that extension, sorted, as names without either: List("scenes", ".yaml").
std::vector<std::string> List(const std::string& folder, const std::string& extension);

}  // namespace engine::content
