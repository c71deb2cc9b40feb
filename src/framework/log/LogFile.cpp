/*
 * Hands messages from the threads that log to one worker through a queue guarded by a lock. The
 * worker sleeps in Take until a message or a stop arrives, and writes outside the lock, so a slow
 * disk holds up no logging thread. After a stop, new messages are turned away while the worker
 * empties the queue, closes the file and reports its end.
 */
#include "framework/log/LogFile.h"

#include "engine/core/Enum.h"
#include "engine/platform/Calendar.h"
#include "framework/tools/Checker.h"
#include "framework/tools/DateText.h"

using namespace engine;
using namespace Vexa::Tool;

namespace {

constexpr int kFractionDigits = 4;

std::string Entry(const LogMessage& message) {
    // The system's clock, since the platform's belongs to the main thread.
    const std::string time = FormatTicks(SystemLocalTicks(), kFractionDigits);
    const std::string line = fmt::format("{0} [{1}] {2}\n", time, EnumName(message.type), message.text);
    return message.type == LogType::Log ? line : line + message.stackTrace + "\n";
}

}  // namespace

LogFile::LogFile(const std::string& path) : _file(path, std::ios::binary) {
    Checker::IsTrue(_file.is_open(), "the file cannot be opened");
}

void LogFile::OnLogReceived(const LogMessage& message) {
    const std::lock_guard lock(_syncRoot);
    // The size is tested before the push, so up to 101 messages can wait.
    if (!_isRunning || _queues.size() > kMaxPoolSize) return;
    _queues.push_back(message);
    _changed.notify_all();
}

void LogFile::OnWorkLoop() {
    while (const std::optional<LogMessage> message = Take()) {
        _file << Entry(*message) << std::flush;
        _file.clear();  // a full disk costs this entry, not the ones after it
    }
    _file.close();
    // Reported after the close, so a true from Stop means that the file is closed too.
    const std::lock_guard lock(_syncRoot);
    _hasWorkerEnded = true;
    _changed.notify_all();
}

bool LogFile::Stop(std::chrono::milliseconds patience) {
    std::unique_lock lock(_syncRoot);
    _isRunning = false;
    _changed.notify_all();
    _changed.wait_for(lock, patience, [this] { return _hasWorkerEnded; });
    // A worker that is still writing finds nothing more to take and ends after its current entry.
    _queues.clear();
    return _hasWorkerEnded;
}

std::optional<LogMessage> LogFile::Take() {
    std::unique_lock lock(_syncRoot);
    _changed.wait(lock, [this] { return !_queues.empty() || !_isRunning; });
    if (_queues.empty()) return std::nullopt;
    LogMessage message = std::move(_queues.front());
    _queues.pop_front();
    return message;
}
