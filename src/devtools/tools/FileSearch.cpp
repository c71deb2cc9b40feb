/*
 * Walks a folder tree depth first, collecting the files whose names fit a wildcard pattern.
 */
#include "devtools/tools/FileSearch.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include <fnmatch.h>

std::vector<std::string> FileSearch::search(const std::string& path, const std::string& pattern) {
    namespace fs = std::filesystem;
    // directory_iterator promises no order; the set sorts the entries by path, which keeps results
    // repeatable.
    const std::set<fs::directory_entry> entries(fs::directory_iterator(path), {});

    std::vector<std::string> found;
    for (const fs::directory_entry& entry : entries) {
        // With no flags, * also matches names that begin with a dot.
        if (entry.is_regular_file() && fnmatch(pattern.c_str(), entry.path().filename().c_str(), 0) == 0)
            found.push_back(entry.path());
    }
    for (const fs::directory_entry& entry : entries) {
        // A link could lead back up the tree.
        if (entry.is_directory() && !entry.is_symlink())
            std::ranges::move(search(entry.path(), pattern), std::back_inserter(found));
    }
    return found;
}
