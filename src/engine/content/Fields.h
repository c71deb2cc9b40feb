// Field declarations. One Describe per class lists what content may set; loading, copying and checking follow.
//
//     void Spike::Describe(Fields<Spike>& fields) {
//         fields.Inherit<Trap>().Add("restTime", &Spike::restTime).Add("model", &Spike::model);
//     }
//
// A field can be:
//   - a bool, int, float, string, Vec2, Vec2i, Vec3, Vec4, Color, Curve, LayerMask or Template;
//   - a scoped enumeration: an enumerator's name, or a list of them for flags;
//   - a Ref to an object, a component, an interface or an asset;
//   - a vector or an optional of any of these, or a map from strings to them;
//   - a record: a plain struct with a Describe of its own;
//   - any type with a method Read(const Node&) or Read(const Node&, const Reader&). If it holds Refs to objects it
//     also needs CopyFrom(const T&, const Remap&) or a Describe.
#pragma once

#include <bit>

#include "engine/content/Asset.h"
#include "engine/content/FieldTable.h"
#include "engine/core/Color.h"
#include "engine/core/Curve.h"
#include "engine/core/Enum.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Template.h"

namespace engine {

void ReadPlain(bool& value, const Node& node);
void ReadPlain(int& value, const Node& node);
void ReadPlain(float& value, const Node& node);
void ReadPlain(std::string& value, const Node& node);
// [x, y], or one number for both.
void ReadPlain(Vec2& value, const Node& node);
void ReadPlain(Vec2i& value, const Node& node);
// [x, y, z], [x, y] with z = 0, or one number for all three.
void ReadPlain(Vec3& value, const Node& node);
void ReadPlain(Vec4& value, const Node& node);
// "#rrggbb", "#rrggbbaa", a name from content/palette.yaml, [r, g, b], [r, g, b, a], [colour, brightness] or
// [colour, brightness, alpha].
void ReadPlain(Color& value, const Node& node);
void ReadPlain(Curve& value, const Node& node);
void ReadPlain(LayerMask& value, const Node& node);
void ReadPlain(Template& value, const Node& node);

namespace detail {

template <class T, template <class...> class Container>
inline constexpr bool kIs = false;
template <template <class...> class Container, class... Args>
inline constexpr bool kIs<Container<Args...>, Container> = true;

// clang-format off
template <class T> concept IsRecord = requires { &T::Describe; };
template <class T> concept IsMap = requires { typename T::mapped_type; };
template <class T> concept ReadsItself = requires(T value, Node node) { value.Read(node); };
template <class T> concept ReadsItselfWithReferences = requires(T value, Node node) { value.Read(node, Reader()); };
template <class T> concept CopiesItself = requires(T value, Remap remap) { value.CopyFrom(value, remap); };
// clang-format on

int ReadEnumerator(const Node& node, std::span<const std::string_view> names);

template <class T>
void ReadRef(Ref<T>& ref, const Node& node, const Reader& reader) {
    if (node.IsNull()) {
        ref = nullptr;
        return;
    }
    // NOLINTNEXTLINE(bugprone-branch-clone): the branches that a kind leaves out are all alike, being empty
    if constexpr (std::same_as<T, Object>) {
        ref = reader.FindObject(node);
    } else if constexpr (std::derived_from<T, Asset>) {
        ref = static_cast<T*>(&LoadAsset(AssetKind::Of<T>(), node));
    } else {
        const auto accepts = [](Component& component) { return dynamic_cast<T*>(&component) != nullptr; };
        ref = dynamic_cast<T*>(&reader.FindComponent(node, typeid(T), accepts));
    }
}

}  // namespace detail

// Reads the described fields of a record; for a Read method that also takes a shorter form.
template <class T>
void ReadFields(T& record, const Node& node, const Reader& reader = Reader()) {
    const Described described = Describe(record);
    described.table->Read(described.address, node, reader);
}

// Lists are replaced; records and maps keep what the node does not mention.
template <class T>
void ReadValue(T& value, const Node& node, const Reader& reader = Reader()) {
    if constexpr (detail::ReadsItselfWithReferences<T>) {
        value.Read(node, reader);
    } else if constexpr (detail::ReadsItself<T>) {
        value.Read(node);
    } else if constexpr (detail::kIs<T, Ref>) {
        detail::ReadRef(value, node, reader);
    } else if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(detail::ReadEnumerator(node, detail::kEnumeratorNames<T>));
    } else if constexpr (detail::kIs<T, std::vector>) {
        value.clear();
        for (const Node& item : node.Items()) {
            typename T::value_type element{};
            ReadValue(element, item, reader);
            value.push_back(std::move(element));
        }
    } else if constexpr (detail::kIs<T, std::optional>) {
        value.reset();
        if (!node.IsNull()) ReadValue(value.emplace(), node, reader);
    } else if constexpr (detail::IsMap<T>) {
        for (const Node::Entry& entry : node.Entries()) ReadValue(value[entry.Name()], entry.value, reader);
    } else if constexpr (detail::IsRecord<T>) {
        ReadFields(value, node, reader);
    } else {
        ReadPlain(value, node);
    }
}

template <class T>
T ReadAs(const Node& node, const Reader& reader = Reader()) {
    T value{};
    ReadValue(value, node, reader);
    return value;
}

template <class T>
void CopyValue(T& to, const T& from, const Remap& remap) {
    if constexpr (detail::CopiesItself<T>) {
        to.CopyFrom(from, remap);
    } else if constexpr (detail::kIs<T, Ref>) {
        to = remap(from);
    } else if constexpr (detail::kIs<T, std::vector> && !std::same_as<T, std::vector<bool>>) {
        to.resize(from.size());
        for (std::size_t i = 0; i < from.size(); ++i) CopyValue(to[i], from[i], remap);
    } else if constexpr (detail::kIs<T, std::optional>) {
        to.reset();
        if (from) CopyValue(to.emplace(), *from, remap);
    } else if constexpr (detail::IsMap<T>) {
        to.clear();
        for (const auto& [key, value] : from) CopyValue(to[key], value, remap);
    } else if constexpr (detail::IsRecord<T>) {
        const Described described = Describe(to);
        described.table->Copy(described.address, Describe(const_cast<T&>(from)).address, remap);
    } else {
        to = from;
    }
}

namespace detail {

template <class T>
inline constexpr ValueType kValueType{
    typeid(T),
    [](void* value, const Node& node, const Reader& reader) { ReadValue(*static_cast<T*>(value), node, reader); },
    [](void* to, const void* from, const Remap& remap) {
        CopyValue(*static_cast<T*>(to), *static_cast<const T*>(from), remap);
    }};

template <class T, class Value>
void* LocateMember(void* self, std::ptrdiff_t member) {
    return &(static_cast<T*>(self)->*std::bit_cast<Value T::*>(member));
}

}  // namespace detail

template <class T>
template <class Value, class Class>
Fields<T>& Fields<T>::Add(const char* name, Value Class::*member) {
    Value T::*const own = member;
    _table.Add(FieldTable::Field{name, &detail::kValueType<Value>, std::bit_cast<std::ptrdiff_t>(own),
                                 &detail::LocateMember<T, Value>});
    return *this;
}

template <class T>
template <class Base>
Fields<T>& Fields<T>::Inherit() {
    _table.AddBase([](void* self) { return Describe(static_cast<Base&>(*static_cast<T*>(self))); });
    return *this;
}

template <class T>
template <class Result, class Class, class... Parameter>
Fields<T>& Fields<T>::Method(const char* name, Result (Class::*method)(Parameter...)) {
    static_assert(sizeof...(Parameter) <= 1, "an event passes on one argument at most");
    const auto invoke = [method](void* self, [[maybe_unused]] const EventArgument& argument) {
        (static_cast<T*>(self)->*method)(std::get<std::decay_t<Parameter>>(argument)...);
    };
    _table.Add(FieldTable::Method{name, EventArgument(std::decay_t<Parameter>{}...), invoke});
    return *this;
}

}  // namespace engine
