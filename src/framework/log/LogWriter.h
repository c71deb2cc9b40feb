#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "engine/platform/Log.h"

class LogFile;

// Copies the engine's log into a file for as long as it lives. A thread of its own does the writing: whoever logs
// never waits for the disk.
class LogWriter {
public:
    // Throws when the file cannot be made.
    explicit LogWriter(const std::string& path);
    ~LogWriter() { Stop(std::chrono::milliseconds(0)); }

    // Gives the worker `patience` to write what is still waiting.
    void Stop(std::chrono::milliseconds patience);

private:
    std::shared_ptr<LogFile> _fileHandle;  // shared with the worker, which may be left behind
    std::optional<engine::LogListener> _hook;
    std::thread _workThread;
};
