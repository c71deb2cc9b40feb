/*
 * Queues work for the main thread, drained in OnFrame, and hands other work to the thread pool.
 */
#include "framework/tasks/TaskManager.h"

#include "framework/tools/Checker.h"

namespace Vexa {

void TaskManager::RunOnMainThread(Data::TaskData data) {
    const std::lock_guard lock(SyncRoot);
    _tasks.push_back(std::move(data));
}

void TaskManager::RunOnMainThread(std::function<void()> task) {
    Tool::Checker::NotNull(task, "task");
    RunOnMainThread(Data::TaskData([task = std::move(task)] {
        task();
        return std::any();
    }));
}

bool TaskManager::RunOnThreadPool(std::function<void()> task) {
    Tool::Checker::NotNull(task, "task");
    return _threadPool.Run(std::move(task));
}

void TaskManager::OnFrame() {
    const std::lock_guard lock(SyncRoot);
    // With 12 tasks waiting and none added, the newest 10 run and the oldest 2 stay for a later
    // frame.
    for (int budget = kMaxTaskProcess; budget > 0 && !_tasks.empty(); --budget) {
        // Taken off the list before the call, since a task may push another and so reallocate the
        // vector.
        const Data::TaskData task = std::move(_tasks.back());
        _tasks.pop_back();
        task.Call();
    }
}

}  // namespace Vexa
