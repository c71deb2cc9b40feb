#pragma once

#include <string>

namespace drive {

// A new, empty folder that goes again with all that was put in it.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    const std::string& Path() const { return _path; }

private:
    std::string _path;
};

}  // namespace drive
