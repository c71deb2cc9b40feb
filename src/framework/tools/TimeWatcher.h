#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A named stopwatch that notes how long each step of some work takes, and logs them all once, when it is disposed
// or goes out of scope.
class TimeWatcher {
public:
    explicit TimeWatcher(std::string tag);
    TimeWatcher(const TimeWatcher&) = delete;
    TimeWatcher& operator=(const TimeWatcher&) = delete;
    ~TimeWatcher() { Dispose(); }

    // A step runs from the last Start or End to this End.
    void Start() { _lastTime = Elapsed(); }
    void End(std::string tag);

    void Show() const;
    void Dispose();

private:
    struct CheckPoint {
        std::string Tag;
        std::int64_t Time;      // ms since the watcher was made
        std::int64_t Interval;  // ms that the step took
    };

    std::int64_t Elapsed() const;

    std::string _watcherTag;
    std::vector<CheckPoint> _points;
    std::int64_t _startTime;  // ms on the steady clock
    std::int64_t _lastTime = 0;
    bool disposedValue = false;
};
