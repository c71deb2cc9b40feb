#pragma once

#include <condition_variable>
#include <deque>
#include <fstream>
#include <mutex>
#include <optional>

#include "engine/platform/Log.h"

// One log file and the messages that wait to be written to it: where the threads that log meet the one that writes.
class LogFile {
public:
    // Throws when the file cannot be made.
    explicit LogFile(const std::string& path);

    // From any thread. A flood of messages that the worker cannot keep up with is dropped.
    void OnLogReceived(const engine::LogMessage& message);
    // The worker's body. Each entry is flushed at once, so the file is whole up to the moment of a crash.
    void OnWorkLoop();
    // Lets the worker write what is waiting, for `patience` at most; the rest is lost. True when the worker has ended.
    bool Stop(std::chrono::milliseconds patience);

private:
    static constexpr std::size_t kMaxPoolSize = 100;  // a message is still taken while this many wait

    // None once the writer has been stopped and nothing waits.
    std::optional<engine::LogMessage> Take();

    std::ofstream _file;  // the worker's alone
    std::mutex _syncRoot;
    std::condition_variable _changed;
    std::deque<engine::LogMessage> _queues;
    bool _isRunning = true;
    bool _hasWorkerEnded = false;
};
