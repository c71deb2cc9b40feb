#pragma once

#include <vector>

#include "engine/core/System.h"
#include "engine/time/Routine.h"

namespace engine {

// A routine with the children it is waiting for, or a delayed call.
struct detail::Job {
    bool IsRunning() const { return !isStopped && owner.IsAlive(); }

    Handle owner;
    bool isStopped = false;
    bool isCall = false;

    Wait::Kind wait = Wait::Kind::NextFrame;
    std::int64_t waitingSinceFrame = 0;
    double dueTime = 0.0;

    std::vector<Routine> stack;  // the innermost child is last
    Action<> call;
    float repeatInterval = 0.0f;  // 0 for a single call
};

// Runs routines and delayed calls, in the order they were started.
class Scheduler : public System {
public:
    JobHandle Start(const Tracked& owner, Routine routine);
    JobHandle Call(const Tracked& owner, float delay, float repeatInterval, Action<> action);
    void StopRoutines(const Tracked& owner) { Stop(owner, false); }
    void CancelCalls(const Tracked& owner) { Stop(owner, true); }

    void RunFrame() { RunDueJobs(false); }
    void RunEndOfFrame() { RunDueJobs(true); }
    // Frees the jobs that have ended. Only between frames, when none of them can be on the call stack.
    void Sweep();

private:
    using Job = detail::Job;

    void Stop(const Tracked& owner, bool calls);
    void RunDueJobs(bool isEndOfFrame);

    static void BeginWait(Job& job, Wait wait);
    static bool IsDue(Job& job);
    static bool DropOrphans(Job& job);
    static void Resume(Job& job);
    static void RunCall(Job& job);

    std::vector<std::shared_ptr<Job>> _jobs;
    std::vector<std::shared_ptr<Job>> _ended;
};

}  // namespace engine
