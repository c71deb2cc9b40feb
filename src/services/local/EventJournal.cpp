/*
 * Appends events to a size-limited file, one JSON line each. Append builds the line, makes room or
 * the folder if needed, and opens the file afresh for each event.
 */
#include "services/local/EventJournal.h"

#include <filesystem>
#include <fstream>

#include <fmt/core.h>

#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "services/analytics/OVAUtils.h"

namespace EventJournal {
namespace {

constexpr std::size_t kKeptBytes = kMaxBytes / 2;

bool DropOlderLines(const std::string& path) {
    const std::string text = engine::files::Read(path).value_or("");
    // Starts at the first line break within the last 524288 bytes, so no partial line is kept: in
    // a file of 1048000 bytes the search begins at 523712. Without a break there, nothing is kept.
    const std::size_t cut = text.find('\n', text.size() - std::min(text.size(), kKeptBytes));
    return engine::files::WriteAtomically(path, cut == std::string::npos ? "" : text.substr(cut + 1));
}

// A crash or a full disk can leave half a line, which must not spoil the next one.
bool EndsMidLine(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    char last = '\n';
    // On a missing or empty file the read fails and last stays a line break.
    file.seekg(-1, std::ios::end).get(last);
    return last != '\n';
}

}  // namespace

std::string Path() {
    return engine::Platform::Current().Info().dataFolder + "/analytics.jsonl";
}

void Append(const std::string& service, const std::string& event, const Properties& properties) {
    const std::string line =
        fmt::format("{{\"service\":{},\"event\":{},\"properties\":{}}}\n", OVAUtils::Quote(service),
                    OVAUtils::Quote(event), OVAUtils::DictionaryToJson(properties));
    // What is kept and the new line are each under half the limit, so together they stay below it.
    if (line.size() >= kKeptBytes) return;

    const std::string path = Path();
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    } else if (size + line.size() >= kMaxBytes && !DropOlderLines(path)) {
        return;
    }
    std::ofstream(path, std::ios::app | std::ios::binary) << (EndsMidLine(path) ? "\n" : "") << line;
}

}  // namespace EventJournal
