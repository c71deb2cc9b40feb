#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

// The thread on which the local ad service makes its reports, in the order they were posted, as a real one would.
class ReportThread {
public:
    ReportThread() : _thread([this](std::stop_token stop) { Work(stop); }) {}

    // The result tells when the report has been made.
    std::future<void> Post(std::function<void()> report);

private:
    void Work(const std::stop_token& stop);

    std::mutex _mutex;
    std::condition_variable_any _posted;
    std::deque<std::packaged_task<void()>> _reports;
    std::jthread _thread;
};
