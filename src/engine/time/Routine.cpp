/*
 * Turns each thing a routine can await into a note on its promise. Each await_transform overload
 * leaves either a child or a Wait there, and the scheduler reads it once the coroutine has
 * suspended.
 */
#include "engine/time/Routine.h"

#include "engine/time/Scheduler.h"

namespace engine {

Signal::Signal() : _isSet(std::make_shared<bool>(false)) {}

Action<> Signal::Setter() const {
    return Action<>::Unowned([isSet = _isSet] { *isSet = true; });
}

bool JobHandle::IsRunning() const {
    const auto job = _job.lock();
    return job && job->IsRunning();
}

void JobHandle::Stop() const {
    if (const auto job = _job.lock()) job->isStopped = true;
}

// The swap leaves the old coroutine in `other`, whose destructor frees it.
Routine& Routine::operator=(Routine&& other) noexcept {
    std::swap(_coroutine, other._coroutine);
    return *this;
}

Routine::~Routine() {
    if (_coroutine) _coroutine.destroy();
}

using Promise = Routine::promise_type;

void Promise::Suspend::await_resume() const {
    // The exchange clears the error first, so a routine that catches it does not meet it again at
    // its next wait.
    if (promise->_error) std::rethrow_exception(std::exchange(promise->_error, nullptr));
}

Promise::Suspend Promise::await_transform(Wait wait) {
    _wait = wait;
    return {{}, this};
}

Promise::Suspend Promise::await_transform(Routine&& child) {
    // True at the first test, so the routine goes on without losing a frame.
    if (!child) return WaitFor([] { return true; });
    _child = std::move(child);
    return {{}, this};
}

Promise::Suspend Promise::await_transform(const Signal& signal) {
    return WaitFor([signal] { return signal.IsSet(); });
}

Promise::Suspend Promise::await_transform(const JobHandle& job) {
    return WaitFor([job] { return !job.IsRunning(); });
}

Promise::Suspend Promise::WaitFor(std::function<bool()> condition) {
    _condition = std::move(condition);
    return await_transform(Wait{Wait::Kind::Condition});
}

}  // namespace engine
