#pragma once

#include <string>
#include <typeinfo>

#include "engine/core/Action.h"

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

// A subscription together with its callback.
template <class... Args>
class EventListener final : public EventData {
public:
    template <class Target, class Callback>
    EventListener(std::string_view name, Target* target, Callback callback, int invokeMaxCount)
        : EventData(name, target, typeid(Callback), invokeMaxCount), _callback(target, std::move(callback)) {}

    void Call(const Args&... args) {
        CountCall();
        _callback(args...);
    }

private:
    engine::Action<const Args&...> _callback;
};

}  // namespace Vexa::Data
