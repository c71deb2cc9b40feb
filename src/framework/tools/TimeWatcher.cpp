/*
 * Measures in milliseconds since construction: End stores a checkpoint, Show logs the list with
 * the total so far, and Dispose calls Show once, guarded by a flag that the destructor's call also
 * meets.
 */
#include "framework/tools/TimeWatcher.h"

#include <chrono>

#include "engine/platform/Log.h"

namespace {

// Not the platform's clock: a simulated one stands still within a frame, and this measures real work.
std::int64_t SteadyMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

TimeWatcher::TimeWatcher(std::string tag) : _watcherTag(std::move(tag)), _startTime(SteadyMilliseconds()) {}

void TimeWatcher::End(std::string tag) {
    // One reading closes this step and opens the next, so no time is lost between them: ends at 30
    // and 50 ms store intervals of 30 and 20.
    const std::int64_t now = Elapsed();
    _points.push_back({std::move(tag), now, now - _lastTime});
    _lastTime = now;
}

void TimeWatcher::Show() const {
    std::string points = _points.empty() ? "" : "\n检查点:\n";
    for (const CheckPoint& point : _points) {
        points += fmt::format("{0} 时间 : {1} ms, 间隔 : {2} ms\n", point.Tag, point.Time, point.Interval);
    }
    engine::Log::Info("[{0}]{1}总时间:{2} ms", _watcherTag, points, Elapsed());
}

void TimeWatcher::Dispose() {
    if (disposedValue) return;
    disposedValue = true;
    Show();
}

std::int64_t TimeWatcher::Elapsed() const {
    return SteadyMilliseconds() - _startTime;
}
