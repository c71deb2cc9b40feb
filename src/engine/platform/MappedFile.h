#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace engine {

// A file that can be read as memory, and that takes up memory only where it has been read. The system fetches it from
// the disk in the background.
class MappedFile {
public:
    explicit MappedFile(const std::string& path);
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile();

    // Empty when the file cannot be read. They must not be written to.
    std::span<std::uint8_t> Bytes() const { return _bytes; }
    // Hands what has been read back to the system's file cache. The bytes stay readable, from any thread.
    void Trim() const;

private:
    std::span<std::uint8_t> _bytes;
};

}  // namespace engine
