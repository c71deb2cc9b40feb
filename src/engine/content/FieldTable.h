// The untyped side of field declarations: what loading, copying and animation work with.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/content/ClassInfo.h"
#include "engine/content/Node.h"
#include "engine/scene/Event.h"

namespace engine {

// Resolves the references in the fields of one object.
class Reader {
public:
    // An asset has no object, and can point at none.
    explicit Reader(Object* object = nullptr) : _object(object) {}

    // A path is names separated by slashes, with "." and ".." as usual. Its first name may be anywhere: the
    // search looks below the object, then below its parent, and so on, and takes the nearest.
    Object& FindObject(const Node& path) const;
    // The first component there that `accepts` likes. "Path:Class" narrows the choice.
    Component& FindComponent(const Node& path, const std::type_info& wanted, bool (*accepts)(Component&)) const;
    Object& Self(const Node& where) const;
    // For a path that is only part of a node's text. An empty one is the object itself.
    Object& Follow(std::string_view path, const Node& where) const;

private:
    Object* _object;
};

// Pairs each thing in a tree that is being copied with its copy.
class Remap {
public:
    void Add(const Tracked& original, Tracked& copy) { _pairs.emplace_back(original.Identity(), &copy); }
    // Once, after the last Add.
    void Seal();

    // What lies outside the tree stays as it is.
    template <class T>
    Ref<T> operator()(const Ref<T>& original) const {
        Tracked* copy = Find(original.Identity());
        return copy ? Ref<T>(dynamic_cast<T*>(copy)) : original;
    }

private:
    Tracked* Find(Handle original) const;

    std::vector<std::pair<Handle, Tracked*>> _pairs;
};

// How to read and copy values of one C++ type.
struct ValueType {
    const std::type_info& id;
    void (*read)(void* value, const Node& node, const Reader& reader);
    void (*copy)(void* to, const void* from, const Remap& remap);
};

// One field of one thing.
struct FieldValue {
    const ValueType* type;
    void* address;

    // Null when the field is of another type.
    template <class T>
    T* As() const {
        return type->id == typeid(T) ? static_cast<T*>(address) : nullptr;
    }
};

// One bindable method of one thing.
struct BoundMethod {
    using Invoker = std::function<void(void* self, const EventArgument&)>;

    const Invoker* invoker;
    void* self;
    EventArgument parameter;  // an example of what it takes

    void operator()(const EventArgument& argument) const { (*invoker)(self, argument); }
};

class FieldTable {
public:
    struct Field {
        std::string_view name;
        const ValueType* type;
        std::ptrdiff_t member;  // the bits of the pointer to member
        void* (*locate)(void* self, std::ptrdiff_t member);
    };

    struct Method {
        std::string_view name;
        EventArgument parameter;
        BoundMethod::Invoker invoker;
    };

    using BaseOf = Described (*)(void* self);

    void Add(const Field& field);
    void Add(Method method);
    void AddBase(BaseOf base);

    std::optional<FieldValue> FindField(void* self, std::string_view name) const;
    std::optional<BoundMethod> FindMethod(void* self, std::string_view name) const;

    // Sets the fields that the map names and leaves the others. The caller deals with the keys in `skipped`.
    void Read(void* self, const Node& map, const Reader& reader, std::span<const std::string_view> skipped = {}) const;
    void Copy(void* to, void* from, const Remap& remap) const;

private:
    void AppendNames(void* self, std::string& names) const;

    std::vector<Field> _fields;
    std::vector<Method> _methods;
    std::vector<BaseOf> _bases;
};

}  // namespace engine
