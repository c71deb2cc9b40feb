#pragma once

#include <string>
#include <variant>

#include "engine/core/Hook.h"
#include "engine/scene/Component.h"

namespace engine {

class Node;
class Reader;
class Remap;
struct BoundMethod;

using EventArgument = std::variant<std::monostate, bool, int, float, std::string, Ref<Object>>;

// The calls that content has tied to an event.
class EventBindings {
public:
    // `offered` is of the kind that the event passes on.
    void Read(const Node& node, const Reader& reader, const EventArgument& offered);
    void CopyFrom(const EventBindings& original, const Remap& remap);
    void Call(const EventArgument& offered) const;

private:
    struct Binding {
        Ref<Object> object;
        Ref<Component> component;  // none for the object's own SetActive
        std::string method;
        EventArgument argument;  // none to pass on the event's
    };

    static Binding ReadBinding(const Node& node, const Reader& reader, const EventArgument& offered);

    std::vector<Binding> _bindings;
};

// A hook that content can listen to as well as code. It passes on nothing, or one of the kinds in EventArgument.
//
//     onClick: {call: DeadPanel.OnGold}                   # on this object or the nearest ancestor that has one
//     onOpen: [{on: Door, call: Lamp.SetPower, with: 0.5}, {on: Hint, call: SetActive, with: false}]
template <class... Args>
class Event : public Hook<Args...> {
public:
    void operator()(Args... args) const {
        _bindings.Call(EventArgument(args...));
        Hook<Args...>::operator()(args...);
    }

    void Read(const Node& node, const Reader& reader) { _bindings.Read(node, reader, EventArgument(Args{}...)); }
    void CopyFrom(const Event& original, const Remap& remap) { _bindings.CopyFrom(original._bindings, remap); }

private:
    EventBindings _bindings;
};

}  // namespace engine
