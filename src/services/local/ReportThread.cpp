/*
 * Queues reports under a mutex and makes them one by one on the worker thread.
 */
#include "services/local/ReportThread.h"

std::future<void> ReportThread::Post(std::function<void()> report) {
    const std::scoped_lock lock(_mutex);
    _posted.notify_one();
    return _reports.emplace_back(std::move(report)).get_future();
}

void ReportThread::Work(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    // After a stop request this still returns true while reports remain, so the queue is emptied
    // first.
    while (_posted.wait(lock, stop, [this] { return !_reports.empty(); })) {
        std::packaged_task<void()> report = std::move(_reports.front());
        _reports.pop_front();
        // Unlocked during the report, so that others can post meanwhile.
        lock.unlock();
        report();
        lock.lock();
    }
}
