/*
 * Runs queued jobs on up to four threads. _mutex guards the queue, the idle count and the closing
 * flag, and is released while a job runs.
 */
#include "framework/tasks/ThreadPool.h"

#include "engine/platform/Log.h"

namespace Vexa {

ThreadPool::~ThreadPool() {
    {
        const std::lock_guard lock(_mutex);
        _isClosing = true;
    }
    _changed.notify_all();
    for (std::thread& thread : _threads) thread.join();
}

bool ThreadPool::Run(std::function<void()> job) {
    const std::lock_guard lock(_mutex);
    if (_isClosing) return false;
    _jobs.push_back(std::move(job));
    // Queued jobs are weighed against waiting threads: with one idle, a first job starts no
    // thread, but a second queued before the first is taken does.
    if (_jobs.size() > _idleCount && _threads.size() < kMaxThreads) _threads.emplace_back(&ThreadPool::Work, this);
    _changed.notify_one();
    return true;
}

void ThreadPool::Work() {
    std::unique_lock lock(_mutex);
    while (true) {
        ++_idleCount;
        _changed.wait(lock, [this] { return !_jobs.empty() || _isClosing; });
        --_idleCount;
        // Closing alone does not end a thread; the queue must be empty too, so accepted jobs still
        // run.
        if (_jobs.empty()) return;
        const std::function<void()> job = std::move(_jobs.front());
        _jobs.pop_front();
        lock.unlock();
        engine::Guarded("a thread-pool task", job);
        lock.lock();
    }
}

}  // namespace Vexa
