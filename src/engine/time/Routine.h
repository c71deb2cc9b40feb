// Routines: sequences that unfold over frames, written as coroutines.
//
//     engine::Routine Door::Open(float delay) {
//         co_await engine::Seconds(delay);
//         co_await Slide();  // a child routine
//     }
//
// A component starts one with StartRoutine. Take parameters by value, and across a wait hold things by Ref only.
// A routine that is a method of a tracked thing ends when that thing dies, whoever runs it.
#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/core/Action.h"
#include "engine/time/Time.h"

namespace engine {

// What a routine is waiting for.
struct Wait {
    enum class Kind { NextFrame, EndOfFrame, GameSeconds, RealSeconds, Condition };

    Kind kind = Kind::NextFrame;
    float seconds = 0.0f;
};

inline Wait NextFrame() {
    return {Wait::Kind::NextFrame};
}
// After the frame has been drawn.
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}
// Timed waits last at least until the next frame.
inline Wait Seconds(float seconds) {
    return {Wait::Kind::GameSeconds, seconds};
}
inline Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}

// Waits for a condition, which is tested at once and then every frame.
template <class Condition>
class Until {
    // g++ 12 destroys a closure inside a co_await expression twice (its bug 99576).
    static_assert(std::is_trivially_copyable_v<Condition>,
                  "capture by reference: the routine's locals outlive the wait");

public:
    explicit Until(Condition condition) : _condition(condition) {}
    Condition Get() const { return _condition; }

private:
    Condition _condition;
};

// A flag that a callback sets and a routine waits for. Copies share the flag, so either may outlive the other.
//
//     engine::Signal entered;
//     ShowPanel(entered.Setter());
//     co_await entered;
class Signal {
public:
    Signal();

    void Set() const { *_isSet = true; }
    bool IsSet() const { return *_isSet; }
    Action<> Setter() const;

private:
    std::shared_ptr<bool> _isSet;
};

namespace detail {
struct Job;
}

// A started routine or a delayed call. Awaiting it waits for its end.
class JobHandle {
public:
    JobHandle() = default;
    explicit JobHandle(std::weak_ptr<detail::Job> job) : _job(std::move(job)) {}

    bool IsRunning() const;
    // Harmless when it has ended. A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<detail::Job> _job;
};

class [[nodiscard]] Routine {
public:
    class promise_type;

    Routine() = default;
    Routine(Routine&& other) noexcept : _coroutine(std::exchange(other._coroutine, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    explicit operator bool() const { return static_cast<bool>(_coroutine); }

private:
    friend class Scheduler;

    explicit Routine(std::coroutine_handle<promise_type> coroutine) : _coroutine(coroutine) {}

    std::coroutine_handle<promise_type> _coroutine;
};

// Notes what the coroutine waits for; the scheduler does the rest.
class Routine::promise_type {
public:
    struct Suspend : std::suspend_always {
        // A child's exception surfaces in the routine that awaited it.
        void await_resume() const;
        promise_type* promise;
    };

    promise_type() = default;

    template <class Self, class... Args>
    explicit promise_type(Self& self, Args&...) {
        // g++ 12 deduces Self as a reference.
        if constexpr (std::derived_from<std::remove_cvref_t<Self>, Tracked>)
            _self = static_cast<const Tracked&>(self).Identity();
    }

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { _error = std::current_exception(); }

    Suspend await_transform(Wait wait);
    Suspend await_transform(Routine&& child);
    Suspend await_transform(const Signal& signal);
    Suspend await_transform(const JobHandle& job);

    template <class Condition>
    Suspend await_transform(Until<Condition> until) {
        return WaitFor(until.Get());
    }

private:
    friend class Scheduler;

    Suspend WaitFor(std::function<bool()> condition);

    Handle _self;
    Wait _wait;
    std::function<bool()> _condition;
    Routine _child;
    std::exception_ptr _error;
};

}  // namespace engine
