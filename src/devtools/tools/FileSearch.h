#pragma once

#include <string>
#include <vector>

namespace FileSearch {

// The paths of the files below a folder whose names match a pattern such as "*.yaml": a folder's own files first, then
// those of each folder in it, all by name. Throws when the folder cannot be read.
std::vector<std::string> search(const std::string& path, const std::string& pattern);

}  // namespace FileSearch
