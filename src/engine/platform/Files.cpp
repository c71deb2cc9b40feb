/*
 * File access through POSIX calls. Reads and writes loop until all bytes are through, as the
 * system may handle fewer at a time. A save goes to a draft that is synced and then renamed over
 * the target, so the old file stays whole until the new one is complete.
 */
#include "engine/platform/Files.h"

#include <array>
#include <cerrno>
#include <filesystem>

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

namespace engine::files {
namespace {

namespace fs = std::filesystem;

// Owns the descriptor and closes it once, which is why it cannot be copied.
class Descriptor {
public:
    Descriptor(const fs::path& path, int flags) : _descriptor(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (_descriptor >= 0) close(_descriptor);
    }

    std::optional<std::string> ReadAll() const {
        std::string bytes;
        std::array<char, 16384> block{};
        for (;;) {
            const ssize_t count = read(_descriptor, block.data(), block.size());
            if (count == 0) return bytes;
            // A call interrupted by a signal is simply tried again.
            if (count < 0 && errno != EINTR) return std::nullopt;
            if (count > 0) bytes.append(block.data(), static_cast<std::size_t>(count));
        }
    }

    bool WriteAll(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t count = write(_descriptor, bytes.data(), bytes.size());
            if (count < 0 && errno != EINTR) return false;
            if (count > 0) bytes.remove_prefix(static_cast<std::size_t>(count));
        }
        return true;
    }

    bool Sync() const { return fsync(_descriptor) == 0; }

private:
    int _descriptor;  // negative when the file could not be opened, which makes every operation fail
};

}  // namespace

std::optional<std::string> Read(const std::string& path) {
    return Descriptor(path, O_RDONLY).ReadAll();
}

bool WriteAtomically(const std::string& path, std::string_view bytes) {
    std::error_code ignored;
    // Made absolute so that a bare file name has a folder too.
    const fs::path folder = fs::absolute(path, ignored).parent_path();
    fs::create_directories(folder, ignored);

    const std::string draft = path + ".tmp";
    const Descriptor file(draft, O_WRONLY | O_CREAT | O_TRUNC);
    // The sync must come before the rename, or a power cut could leave the new name on unwritten
    // data. It also catches a draft that did not open when there are no bytes to write.
    if (!file.WriteAll(bytes) || !file.Sync() || rename(draft.c_str(), path.c_str()) != 0) {
        unlink(draft.c_str());
        return false;
    }
    // The rename itself survives a power cut only once the folder is on disk.
    Descriptor(folder, O_RDONLY | O_DIRECTORY).Sync();
    return true;
}

std::optional<std::string> SetAside(const std::string& path) {
    std::error_code error;
    std::string name = path + ".damaged";
    // Tries ".damaged", then ".damaged2", ".damaged3" and so on.
    for (int number = 2; fs::exists(name, error); ++number) name = fmt::format("{}.damaged{}", path, number);
    fs::rename(path, name, error);
    return error ? std::nullopt : std::optional(name);
}

std::string ProgramFolder() {
    // Throws if the link cannot be read.
    return fs::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace engine::files
