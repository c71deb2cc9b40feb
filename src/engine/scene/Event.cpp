/*
 * Ties calls named in content to an event and makes them when it fires. Read turns each node into
 * a binding of object, component, method and argument, and checks names and argument kinds up
 * front. CopyFrom points copied bindings at the objects that the remap gives, and Call runs them
 * in the order listed, looking each method up again by name.
 */
#include "engine/scene/Event.h"

#include "engine/content/Fields.h"
#include "engine/core/TypeName.h"

namespace engine {
namespace {

constexpr std::string_view kSetActive = "SetActive";

bool IsNothing(const EventArgument& argument) {
    return std::holds_alternative<std::monostate>(argument);
}

std::optional<BoundMethod> FindMethod(Component& component, std::string_view name) {
    const Described described = component.Class().describe(component);
    return described.table->FindMethod(described.address, name);
}

// The start object comes first and then each parent in turn, so the nearest match wins. Null once
// the root has been passed.
Component* FindInAncestors(const Object& start, std::string_view className) {
    for (const auto& component : start.ComponentList()) {
        if (TypeName(component->Class().type) == className) return component.get();
    }
    return start.Parent() ? FindInAncestors(*start.Parent(), className) : nullptr;
}

// Reads a value of the same kind as `example`.
EventArgument ReadArgument(EventArgument example, const Node& node, const Reader& reader) {
    const auto read = [&]<class T>(T& value) {
        if constexpr (std::same_as<T, std::monostate>) {
            node.Fail("this method takes no argument");
        } else {
            ReadValue(value, node, reader);
        }
    };
    std::visit(read, example);
    return example;
}

}  // namespace

void EventBindings::Read(const Node& node, const Reader& reader, const EventArgument& offered) {
    _bindings.clear();
    for (const Node& item : node.IsMap() ? std::span(&node, 1) : node.Items()) {
        _bindings.push_back(ReadBinding(item, reader, offered));
    }
}

EventBindings::Binding EventBindings::ReadBinding(const Node& node, const Reader& reader,
                                                  const EventArgument& offered) {
    node.AllowKeys({"on", "call", "with"});
    const Node& call = node.Require("call");
    const Node* const on = node.Find("on");

    Binding binding{.object = on ? reader.FindObject(*on) : reader.Self(node)};
    // SetActive is not looked up in a Describe, so a bool stands for its parameter here. Only the
    // kind counts, not the value.
    EventArgument parameter = false;
    if (call.Text() != kSetActive) {
        // "Lamp.SetPower" splits into the class Lamp and the method SetPower.
        const std::size_t dot = call.Text().find('.');
        if (dot == std::string::npos) call.Expected("Class.Method or SetActive");
        binding.method = call.Text().substr(dot + 1);
        binding.component = FindInAncestors(*binding.object, call.Text().substr(0, dot));
        if (!binding.component) call.Expected("a method of a component on " + binding.object->Name() + " or above it");

        const std::optional<BoundMethod> method = FindMethod(*binding.component, binding.method);
        if (!method) call.Expected("a method that the class's Describe lists");
        parameter = method->parameter;
    }

    // Without `with` the argument stays empty and Call passes on the event's own, so the kinds
    // must match: a float method on an event that offers a bool needs `with`. A method without a
    // parameter fits any event.
    if (const Node* with = node.Find("with")) {
        binding.argument = ReadArgument(parameter, *with, reader);
    } else if (!IsNothing(parameter) && parameter.index() != offered.index()) {
        call.Fail(call.Text() + " needs an argument: give it with `with`");
    }
    return binding;
}

void EventBindings::CopyFrom(const EventBindings& original, const Remap& remap) {
    _bindings = original._bindings;
    for (Binding& binding : _bindings) {
        binding.object = remap(binding.object);
        binding.component = remap(binding.component);
        if (auto* object = std::get_if<Ref<Object>>(&binding.argument)) *object = remap(*object);
    }
}

void EventBindings::Call(const EventArgument& offered) const {
    for (const Binding& binding : _bindings) {
        const EventArgument& argument = IsNothing(binding.argument) ? offered : binding.argument;
        // An empty method name marks SetActive. A binding whose component is gone still has its
        // method name, so it is skipped and does not switch the object by mistake.
        if (binding.component) {
            FindMethod(*binding.component, binding.method).value()(argument);
        } else if (binding.object && binding.method.empty()) {
            binding.object->SetActive(std::get<bool>(argument));
        }
    }
}

}  // namespace engine
