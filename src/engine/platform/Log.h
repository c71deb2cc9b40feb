// The engine's log. Everything here may be called from any thread.
#pragma once

#include <functional>
#include <string>

#include <fmt/core.h>

namespace engine {

enum class LogType { Error, Assert, Warning, Log, Exception };

struct LogMessage {
    LogType type;
    std::string text;
    std::string stackTrace;  // empty for LogType::Log
};

class Log {
public:
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogType::Log, fmt::vformat(format, fmt::make_format_args(args...)));
    }

    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogType::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
    }

    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogType::Error, fmt::vformat(format, fmt::make_format_args(args...)));
    }

    static void Write(LogType type, std::string text);
    // Logs the exception that is being handled, saying where it was caught.
    static void CurrentException(std::string_view where);

    // While the log is off, only exceptions get through.
    static void SetEnabled(bool enabled);
    static bool IsEnabled();
};

// Hears every log message for as long as it exists, on the thread that logged it, one message at a time.
class LogListener {
public:
    explicit LogListener(std::function<void(const LogMessage&)> onMessage);
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;
    ~LogListener();

private:
    friend class Log;
    std::function<void(const LogMessage&)> _onMessage;
};

// Runs game code at an edge of the engine: an exception is logged and goes no further.
template <class Function>
void Guarded(std::string_view where, Function&& function) {
    try {
        function();
    } catch (...) {
        Log::CurrentException(where);
    }
}

}  // namespace engine
