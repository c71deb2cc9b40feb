// Callbacks that cannot outlive what they point into.
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/Ref.h"

namespace engine {

// A callback with an owner: once the owner is gone, calling it does nothing. So does calling an empty one.
//
//     panel.Show({this, &Door::Open});
//     panel.Show({this, [this, delay] { OpenAfter(delay); }});
//     panel.Show([] { App::Time().Restore(); });  // captures nothing, so it needs no owner
template <class... Args>
class Action {
public:
    Action() = default;
    Action(std::nullptr_t) {}

    template <std::derived_from<Tracked> Owner, class Method>
    requires std::is_member_function_pointer_v<Method> && std::invocable<Method, Owner*, Args...> Action(Owner* owner,
                                                                                                         Method method)
        : _call(Share([owner, method](Args... args) { (owner->*method)(std::forward<Args>(args)...); })),
          _owner(static_cast<const Tracked*>(owner)->Identity()) {
        static_assert(sizeof method == sizeof _method);
        std::memcpy(_method.data(), &method, sizeof method);
    }

    template <std::invocable<Args...> Function>
    requires(!std::is_member_function_pointer_v<Function>) Action(const Tracked* owner, Function function)
        : _call(Share(std::move(function))), _owner(owner->Identity()) {}

    template <class Function>
    requires std::is_empty_v<Function> && std::invocable<Function, Args...> Action(Function function)
        : _call(Share(function)) {}

    // For a function that captures only values and Refs, or locals of a test.
    static Action Unowned(std::function<void(Args...)> function) {
        Action action;
        action._call = Share(std::move(function));
        return action;
    }

    // False when empty or when the owner is gone.
    explicit operator bool() const { return _call && (!_owner.IsSet() || _owner.IsAlive()); }

    void operator()(Args... args) const {
        if (!*this) return;
        const auto call = _call;  // The callee may overwrite this very action.
        (*call)(std::forward<Args>(args)...);
    }

    Handle Owner() const { return _owner; }

    // Copies of one action are equal, and so are two actions for the same method of the same owner.
    bool operator==(const Action& other) const {
        return _call == other._call || (_method != MethodBits{} && _method == other._method && _owner == other._owner);
    }

private:
    using MethodBits = std::array<std::uintptr_t, 2>;
    using Call = std::function<void(Args...)>;

    static std::shared_ptr<const Call> Share(Call call) { return std::make_shared<const Call>(std::move(call)); }

    std::shared_ptr<const Call> _call;
    Handle _owner;
    MethodBits _method{};
};

}  // namespace engine
