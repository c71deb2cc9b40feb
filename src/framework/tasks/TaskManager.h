#pragma once

#include "framework/IManager.h"
#include "framework/tasks/TaskData.h"
#include "framework/tasks/ThreadPool.h"

namespace Vexa {

// Passes work between threads: to the main thread, the only one that may use the engine, and off it. Any thread may
// call it, but only the main thread may ask App for it.
class TaskManager : public IManager {
public:
    void OnRegist() override { _mainThreadId = std::this_thread::get_id(); }

    bool IsMainThread() const { return std::this_thread::get_id() == _mainThreadId; }

    // Each frame runs a few of the waiting tasks, the newest first.
    void RunOnMainThread(Data::TaskData data);
    void RunOnMainThread(std::function<void()> task);
    // Whether the pool has taken the task.
    bool RunOnThreadPool(std::function<void()> task);

private:
    static constexpr int kMaxTaskProcess = 10;  // a frame

    void OnFrame() override;

    std::thread::id _mainThreadId;
    std::recursive_mutex SyncRoot;  // held while tasks run, which may push more
    std::vector<Data::TaskData> _tasks;
    ThreadPool _threadPool;  // last, so that its jobs can push tasks until they have ended
};

}  // namespace Vexa
