/*
 * Ties a temporary folder on disk to the lifetime of an object.
 */
#include "drive/ScratchFolder.h"

#include <cstdlib>
#include <filesystem>

#include "drive/Failure.h"

namespace fs = std::filesystem;

namespace drive {

ScratchFolder::ScratchFolder() : _path(fs::temp_directory_path() / "vexa-drive-XXXXXX") {
    // mkdtemp overwrites the X's in place, so _path then holds the real name.
    if (!mkdtemp(_path.data())) throw Failure("cannot make {}", _path);
}

ScratchFolder::~ScratchFolder() {
    // Errors are collected here because a destructor must not throw.
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

}  // namespace drive
