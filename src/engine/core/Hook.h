#pragma once

#include <vector>

#include "engine/core/Action.h"

namespace engine {

// A list of callbacks that are called together, in the order they were added. Duplicates are allowed.
//
// Listeners may change the hook while it runs: one that is added waits for the next call, one that is removed is
// not called any more. An exception from a listener ends the call and reaches the caller.
template <class... Args>
class Hook {
public:
    void Add(Action<Args...> listener) {
        if (!listener) return;
        Erase([](const Action<Args...>& old) { return !old; });
        _listeners.push_back(std::move(listener));
    }

    template <class Owner, class Function>
    void Add(Owner* owner, Function function) {
        Add(Action<Args...>(owner, std::move(function)));
    }

    // Removes the most recently added listener that equals `listener`.
    void Remove(const Action<Args...>& listener) {
        for (std::size_t i = _listeners.size(); i-- > 0;) {
            if (_listeners[i] == listener) {
                _listeners[i] = nullptr;
                return;
            }
        }
    }

    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Remove(Owner* owner, Method method) { Remove(Action<Args...>(owner, method)); }

    void RemoveAll(const Tracked* owner) {
        Erase([owner](const Action<Args...>& listener) { return listener.Owner() == owner->Identity(); });
    }

    void Clear() {
        Erase([](const Action<Args...>&) { return true; });
    }

    std::size_t Count() const {
        std::size_t count = 0;
        for (const auto& listener : _listeners) count += listener ? 1 : 0;
        return count;
    }

    bool IsEmpty() const { return Count() == 0; }

    void operator()(Args... args) const {
        const Running running(_depth);
        for (std::size_t i = 0, count = _listeners.size(); i < count; ++i) _listeners[i](args...);
    }

private:
    struct Running {
        explicit Running(int& counter) : depth(++counter) {}
        ~Running() { --depth; }
        int& depth;
    };

    // While the hook runs, places are only blanked, so that the running call keeps its position.
    template <class Predicate>
    void Erase(Predicate matches) {
        if (_depth == 0) std::erase_if(_listeners, matches);
        for (auto& listener : _listeners) {
            if (matches(listener)) listener = nullptr;
        }
    }

    std::vector<Action<Args...>> _listeners;
    mutable int _depth = 0;
};

}  // namespace engine
