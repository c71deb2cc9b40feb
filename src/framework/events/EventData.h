#pragma once

#include <any>
#include <concepts>
#include <functional>
#include <string>
#include <typeinfo>

#include "engine/core/Ref.h"
#include "framework/events/EventArguments.h"

namespace Vexa::Data {

// One subscription to one event: whose it is, and how many more calls it takes.
class EventData {
public:
    static constexpr int kUnlimited = -1;

    EventData(const EventData&) = delete;
    EventData& operator=(const EventData&) = delete;
    virtual ~EventData() = default;

    const std::string& Name() const { return _name; }
    engine::Handle MethodTarget() const { return _methodTarget; }
    int InvokeMaxCount() const { return _invokeMaxCount; }
    int CurrentInvoleCount() const { return _currentInvoleCount; }

    // False once the target is gone.
    bool IsVaild() const { return _methodTarget.IsAlive(); }
    // Whether it has had all the calls it asked for. The first call is always made.
    bool CheckRemove() const { return _invokeMaxCount != kUnlimited && _currentInvoleCount >= _invokeMaxCount; }
    std::string ToString() const;

protected:
    EventData(std::string_view name, const engine::Tracked* target, const std::type_info& methodInfo,
              int invokeMaxCount);

    void CountCall() { ++_currentInvoleCount; }

private:
    std::string _name;
    engine::Handle _methodTarget;
    const std::type_info* _targetType;
    const std::type_info* _methodInfo;
    int _invokeMaxCount;
    int _currentInvoleCount = 0;
};

// Whether T is a handle, which a listener's answer keeps as a handle of the root class.
template <class T>
inline constexpr bool kIsHandle = false;
template <class T>
inline constexpr bool kIsHandle<engine::Ref<T>> = true;

// What may listen to an event: a method of the target, or a function, taking the event's arguments.
template <class Callback, class Target, class... Args>
concept EventCallback = (std::is_member_function_pointer_v<Callback> &&
                         std::invocable<Callback, Target*, const Args&...>) ||
                        (!std::is_member_function_pointer_v<Callback> && std::invocable<Callback, const Args&...>);

// A subscription together with its callback, which may answer a raise with a value.
template <class... Args>
class EventListener final : public EventData {
public:
    template <std::derived_from<engine::Tracked> Target, EventCallback<Target, Args...> Callback>
    EventListener(std::string_view name, Target* target, Callback callback, int invokeMaxCount)
        : EventData(name, target, typeid(Callback), invokeMaxCount), _callback(Bind(target, std::move(callback))) {}

    // What the callback answered, as it is: an object stays that object, held by a handle of the root class so that
    // the raise can take it as any class or interface it is. Nothing from one that answers nothing or null.
    std::any Call(const Args&... args) {
        CountCall();
        return _callback(args...);
    }

private:
    using Invoke = std::function<std::any(const Args&...)>;

    template <class Target, class Function>
    static Invoke Bind(Target* target, Function function) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            return [target, function](const Args&... args) { return Answer(function, target, args...); };
        } else {
            return [function = std::move(function)](const Args&... args) { return Answer(function, args...); };
        }
    }

    template <class Function, class... Params>
    static std::any Answer(const Function& function, Params&&... params) {
        using Result = std::invoke_result_t<const Function&, Params...>;
        if constexpr (std::is_void_v<Result>) {
            std::invoke(function, std::forward<Params>(params)...);
            return {};
        } else if constexpr (std::is_same_v<std::remove_cvref_t<Result>, std::nullptr_t>) {
            std::invoke(function, std::forward<Params>(params)...);
            return {};
        } else if constexpr (std::is_convertible_v<Result, const char*>) {
            // A literal answers its text, which outlives the call.
            const char* text = std::invoke(function, std::forward<Params>(params)...);
            if (text == nullptr) return {};
            return std::string(text);
        } else if constexpr (kIsHandle<std::remove_cvref_t<Result>>) {
            return std::invoke(function, std::forward<Params>(params)...).template As<engine::Tracked>();
        } else {
            return std::invoke(function, std::forward<Params>(params)...);
        }
    }

    Invoke _callback;
};

}  // namespace Vexa::Data
