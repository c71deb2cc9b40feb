#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Vexa {

// Threads that take jobs in the order they came. A thread is started only when a job finds none free.
class ThreadPool {
public:
    // Waits for every job that was accepted.
    ~ThreadPool();

    // False once the pool is closing. What the job throws is logged.
    bool Run(std::function<void()> job);

private:
    static constexpr std::size_t kMaxThreads = 4;

    void Work();

    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<std::function<void()>> _jobs;
    std::vector<std::thread> _threads;
    std::size_t _idleCount = 0;
    bool _isClosing = false;
};

}  // namespace Vexa
