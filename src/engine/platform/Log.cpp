/*
 * Builds log messages and hands them to the registered listeners on the calling thread. Write
 * attaches a stack trace to everything but plain Log messages, then walks the listener list. One
 * mutex covers that walk and the registering and unregistering of listeners.
 */
#include "engine/platform/Log.h"

#include <array>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <vector>

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

namespace engine {
namespace {

std::atomic<bool> isEnabled = true;
std::recursive_mutex listenersMutex;  // A listener may log.
std::vector<const LogListener*> listeners;

std::string FunctionAt(void* address) {
    Dl_info info{};
    if (!dladdr(address, &info) || !info.dli_sname) return {};
    // The demangler allocates its result with malloc, hence free as the deleter.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : info.dli_sname;
}

std::string StackTrace() {
    std::array<void*, 24> frames{};
    const int count = backtrace(frames.data(), static_cast<int>(frames.size()));
    std::string trace;
    for (int i = 0; i < count; ++i) {
        const std::string function = FunctionAt(frames[i]);
        // Leaves out unnamed frames and the log's own, so that the trace starts near the caller.
        if (function.empty() || function.find("engine::Log::") != std::string::npos) continue;
        trace += fmt::format("{}  at {}", trace.empty() ? "" : "\n", function);
    }
    return trace;
}

}  // namespace

void Log::Write(LogType type, std::string text) {
    if (!isEnabled && type != LogType::Exception) return;
    // The trace is built before the lock is taken, so slow symbol lookups don't hold up other
    // threads.
    const LogMessage message{type, std::move(text), type == LogType::Log ? std::string() : StackTrace()};
    const std::scoped_lock lock(listenersMutex);
    // Goes by index because a listener may create another one here, and the growing vector would
    // invalidate iterators.
    for (std::size_t i = 0; i < listeners.size(); ++i) listeners[i]->_onMessage(message);
}

void Log::CurrentException(std::string_view where) {
    try {
        // Rethrows the exception being handled to learn its type; with none in flight this ends
        // the program.
        throw;
    } catch (const std::exception& error) {
        Write(LogType::Exception, fmt::format("{} (in {})", error.what(), where));
    } catch (...) {
        Write(LogType::Exception, fmt::format("Unknown exception (in {})", where));
    }
}

void Log::SetEnabled(bool enabled) {
    isEnabled = enabled;
}

bool Log::IsEnabled() {
    return isEnabled;
}

LogListener::LogListener(std::function<void(const LogMessage&)> onMessage) : _onMessage(std::move(onMessage)) {
    const std::scoped_lock lock(listenersMutex);
    listeners.push_back(this);
}

LogListener::~LogListener() {
    // Waits for a message that another thread is delivering, so the callback isn't destroyed while
    // it runs.
    const std::scoped_lock lock(listenersMutex);
    std::erase(listeners, this);
}

}  // namespace engine
