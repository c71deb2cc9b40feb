/*
 * Maps a whole file read-only and unmaps it on destruction; after any failure the span stays
 * empty, which the other methods check.
 */
#include "engine/platform/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace engine {

MappedFile::MappedFile(const std::string& path) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return;
    const off_t size = lseek(file, 0, SEEK_END);
    // mmap rejects a length of 0, so an empty file counts as unreadable.
    void* const start = size > 0 ? mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file, 0) : MAP_FAILED;
    // The mapping outlives the descriptor.
    close(file);
    if (start == MAP_FAILED) return;
    _bytes = {static_cast<std::uint8_t*>(start), static_cast<std::size_t>(size)};
    madvise(start, size, MADV_WILLNEED);
}

MappedFile::~MappedFile() {
    if (!_bytes.empty()) munmap(_bytes.data(), _bytes.size());
}

void MappedFile::Trim() const {
    if (!_bytes.empty()) madvise(_bytes.data(), _bytes.size(), MADV_DONTNEED);
}

}  // namespace engine
