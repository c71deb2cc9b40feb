#include "engine/time/Scheduler.h"

#include <algorithm>

#include "engine/platform/Log.h"

namespace engine {
namespace {

// 0.3f is a hair more than 18 frames of 1/60 s, and should not take a nineteenth.
constexpr double kWaitTolerance = 1.0 - 1e-6;

}  // namespace

JobHandle Scheduler::Start(const Tracked& owner, Routine routine) {
    if (!routine) return {};
    const auto job = _jobs.emplace_back(std::make_shared<Job>());
    job->owner = owner.Identity();
    job->stack.push_back(std::move(routine));
    Resume(*job);
    return JobHandle(job);
}

JobHandle Scheduler::Call(const Tracked& owner, float delay, float repeatInterval, Action<> action) {
    const auto job = _jobs.emplace_back(std::make_shared<Job>());
    job->owner = owner.Identity();
    job->isCall = true;
    job->call = std::move(action);
    job->repeatInterval = repeatInterval;
    BeginWait(*job, Seconds(delay));
    return JobHandle(job);
}

void Scheduler::Stop(const Tracked& owner, bool calls) {
    for (const auto& job : _jobs) {
        if (job->owner == owner.Identity() && job->isCall == calls) job->isStopped = true;
    }
}

void Scheduler::RunDueJobs(bool isEndOfFrame) {
    for (std::size_t i = 0, count = _jobs.size(); i < count; ++i) {
        Job& job = *_jobs[i];
        if (!job.IsRunning() || (job.wait == Wait::Kind::EndOfFrame) != isEndOfFrame) continue;
        if (job.isCall) {
            if (IsDue(job)) RunCall(job);
        } else if (DropOrphans(job) || IsDue(job)) {
            Resume(job);
        }
    }
}

void Scheduler::Sweep() {
    // The methods of the dead end now, while their locals can still reach them; their callers go on in the next frame.
    for (std::size_t i = 0; i < _jobs.size(); ++i) {
        Job& job = *_jobs[i];
        if (DropOrphans(job)) BeginWait(job, NextFrame());
    }

    // A routine's locals may do anything as they die, so the list is put in order first.
    for (auto& job : _jobs) {
        if (!job->IsRunning()) _ended.push_back(std::move(job));
    }
    std::erase(_jobs, nullptr);
    for (const auto& job : _ended) {
        while (!job->stack.empty()) job->stack.pop_back();
    }
    _ended.clear();
}

void Scheduler::BeginWait(Job& job, Wait wait) {
    job.wait = wait.kind;
    job.waitingSinceFrame = Time::Frame();
    job.dueTime =
        (wait.kind == Wait::Kind::RealSeconds ? Time::RealNow() : Time::Now()) + wait.seconds * kWaitTolerance;
}

bool Scheduler::IsDue(Job& job) {
    const bool isLaterFrame = Time::Frame() > job.waitingSinceFrame;
    switch (job.wait) {
        case Wait::Kind::NextFrame: return isLaterFrame;
        case Wait::Kind::EndOfFrame: return true;
        case Wait::Kind::GameSeconds: return isLaterFrame && Time::Now() >= job.dueTime;
        case Wait::Kind::RealSeconds: return isLaterFrame && Time::RealNow() >= job.dueTime;
        case Wait::Kind::Condition: break;
    }

    Routine::promise_type& promise = job.stack.back()._coroutine.promise();
    try {
        return promise._condition();
    } catch (...) {
        promise._error = std::current_exception();
        return true;
    }
}

// Ends the routines that are methods of something dead, with their children. True if there were any.
bool Scheduler::DropOrphans(Job& job) {
    const auto orphan = std::ranges::find_if(job.stack, [](const Routine& routine) {
        const Handle self = routine._coroutine.promise()._self;
        return self.IsSet() && !self.IsAlive();
    });
    const auto survivors = static_cast<std::size_t>(orphan - job.stack.begin());
    if (survivors == job.stack.size()) return false;
    while (job.stack.size() > survivors) job.stack.pop_back();
    return true;
}

void Scheduler::Resume(Job& job) {
    while (job.IsRunning()) {
        DropOrphans(job);
        if (job.stack.empty()) break;

        const auto coroutine = job.stack.back()._coroutine;
        Routine::promise_type& promise = coroutine.promise();
        coroutine.resume();

        if (coroutine.done()) {
            const std::exception_ptr error = promise._error;
            job.stack.pop_back();
            if (!job.stack.empty() && job.IsRunning()) {
                job.stack.back()._coroutine.promise()._error = error;
            } else if (error) {
                Guarded("a routine", [&error] { std::rethrow_exception(error); });
            }
        } else if (promise._child) {
            job.stack.push_back(std::move(promise._child));
        } else {
            BeginWait(job, promise._wait);
            if (job.wait != Wait::Kind::Condition || !IsDue(job)) return;
        }
    }
    job.isStopped = true;
}

void Scheduler::RunCall(Job& job) {
    job.isStopped = job.repeatInterval <= 0.0f;
    job.dueTime += job.repeatInterval * kWaitTolerance;
    // Calls that the frames were too slow for are dropped: made up later, they would run on into a pause.
    if (job.dueTime <= Time::Now()) BeginWait(job, Seconds(job.repeatInterval));
    Guarded("a delayed call", job.call);
}

}  // namespace engine
