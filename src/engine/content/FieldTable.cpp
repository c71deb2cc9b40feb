/*
 * Looks up fields and methods by name, reads and copies fields through their types, and resolves
 * the paths by which content points at objects. A table holds what one class declares itself. Its
 * bases are reached through functions that turn the thing's address into the base's table and
 * address, so lookups, copies and lists of names recurse through the hierarchy. While a tree is
 * copied, Remap swaps references inside it for their copies, and has to be sealed before it is
 * searched.
 */
#include "engine/content/FieldTable.h"

#include <algorithm>
#include <deque>

#include <fmt/core.h>

#include "engine/core/TypeName.h"

namespace engine {
namespace {

// Breadth first, so that the shallowest of several namesakes wins.
Object* FindBelow(const Object& top, std::string_view name) {
    // Children are appended behind the index, so one level is checked in full before the next. The
    // loop counts by index because an insert may move the vector's contents.
    std::vector<Object*> queue(top.ChildList().begin(), top.ChildList().end());
    for (std::size_t i = 0; i < queue.size(); ++i) {
        const Object& object = *queue[i];
        if (object.Name() == name) return queue[i];
        queue.insert(queue.end(), object.ChildList().begin(), object.ChildList().end());
    }
    return nullptr;
}

Object* FindNearest(Object& start, std::string_view name) {
    // What lies below a scope is tried before the scope itself, so a child wins over a parent of
    // the same name.
    for (Object* scope = &start; scope; scope = scope->Parent().Get()) {
        if (Object* found = FindBelow(*scope, name)) return found;
        if (scope->Name() == name) return scope;
    }
    return nullptr;
}

}  // namespace

const FieldTable& detail::BuildFieldTable(void (*describe)(FieldTable&)) {
    // A deque, because callers keep references to the tables for good: adding at its end leaves
    // the earlier ones in place, where a vector could move them.
    static std::deque<FieldTable> tables;
    FieldTable& table = tables.emplace_back();
    describe(table);
    return table;
}

Object& Reader::Self(const Node& where) const {
    if (!_object) where.Fail("an asset cannot point at an object");
    return *_object;
}

Object& Reader::Follow(std::string_view path, const Node& where) const {
    Object* object = &Self(where);
    for (bool isFirst = true; object && !path.empty(); isFirst = false) {
        const std::string_view name = path.substr(0, path.find('/'));
        // Takes off the name and its slash. "Door/Handle" loses 5 characters and leaves "Handle";
        // there the minimum of 6 and 7 empties the path instead of running past its end.
        path.remove_prefix(std::min(path.size(), name.size() + 1));
        if (name == "..") {
            object = object->Parent().Get();
        } else if (name != ".") {
            // Only a name at the very start of the path is searched for nearby. After "..", or any
            // other part, the name is looked up from the object reached so far.
            object = isFirst ? FindNearest(*object, name) : object->Find(name).Get();
        }
    }
    if (!object) where.Expected("the path of an object near " + _object->Name());
    return *object;
}

Object& Reader::FindObject(const Node& path) const {
    return Follow(path.Text(), path);
}

Component& Reader::FindComponent(const Node& path, const std::type_info& wanted, bool (*accepts)(Component&)) const {
    const std::string_view text = path.Text();
    const std::size_t colon = text.find(':');
    // Without a colon the class name is empty and the whole text is the path. With ":Lamp" the
    // path is empty, which Follow takes as the object itself.
    const std::string_view className = colon == std::string_view::npos ? "" : text.substr(colon + 1);

    for (const auto& component : Follow(text.substr(0, colon), path).ComponentList()) {
        if (accepts(*component) && (className.empty() || TypeName(component->Class().type) == className))
            return *component;
    }
    path.Expected("an object with a " + TypeName(wanted));
}

void Remap::Seal() {
    std::ranges::sort(_pairs, {}, &std::pair<Handle, Tracked*>::first);
}

Tracked* Remap::Find(Handle original) const {
    // A binary search, which relies on Seal having sorted the pairs by handle. Null tells the
    // caller that the original lies outside the copied tree.
    const auto found = std::ranges::lower_bound(_pairs, original, {}, &std::pair<Handle, Tracked*>::first);
    return found != _pairs.end() && found->first == original ? found->second : nullptr;
}

void FieldTable::Add(const Field& field) {
    _fields.push_back(field);
}

void FieldTable::Add(Method method) {
    _methods.push_back(std::move(method));
}

void FieldTable::AddBase(BaseOf base) {
    _bases.push_back(base);
}

std::optional<FieldValue> FieldTable::FindField(void* self, std::string_view name) const {
    const auto field = std::ranges::find(_fields, name, &Field::name);
    // A class's own field hides a namesake in a base. Among bases, the one added first wins.
    if (field != _fields.end()) return FieldValue{field->type, field->locate(self, field->member)};
    for (const BaseOf baseOf : _bases) {
        const Described base = baseOf(self);
        if (const auto found = base.table->FindField(base.address, name)) return found;
    }
    return std::nullopt;
}

std::optional<BoundMethod> FieldTable::FindMethod(void* self, std::string_view name) const {
    const auto method = std::ranges::find(_methods, name, &Method::name);
    // Points at the invoker inside the table, which holds because a table gains no methods once
    // BuildFieldTable has returned it.
    if (method != _methods.end()) return BoundMethod{&method->invoker, self, method->parameter};
    for (const BaseOf baseOf : _bases) {
        const Described base = baseOf(self);
        if (auto found = base.table->FindMethod(base.address, name)) return found;
    }
    return std::nullopt;
}

void FieldTable::Read(void* self, const Node& map, const Reader& reader,
                      std::span<const std::string_view> skipped) const {
    for (const Node::Entry& entry : map.Entries()) {
        if (std::ranges::find(skipped, entry.Name()) != skipped.end()) continue;
        const std::optional<FieldValue> field = FindField(self, entry.Name());
        if (!field) {
            std::string names;
            AppendNames(self, names);
            entry.key.Expected(names.empty() ? "no fields" : "one of the fields " + names);
        }
        field->type->read(field->address, entry.value, reader);
    }
}

void FieldTable::Copy(void* to, void* from, const Remap& remap) const {
    for (const BaseOf baseOf : _bases) {
        // Both things must be of this table's class, so the base's table found for one fits the
        // other, and only the address of `from` still needs converting.
        const Described base = baseOf(to);
        base.table->Copy(base.address, baseOf(from).address, remap);
    }
    for (const Field& field : _fields)
        field.type->copy(field.locate(to, field.member), field.locate(from, field.member), remap);
}

void FieldTable::AppendNames(void* self, std::string& names) const {
    for (const Field& field : _fields) names += fmt::format("{}{}", names.empty() ? "" : ", ", field.name);
    for (const BaseOf baseOf : _bases) {
        const Described base = baseOf(self);
        base.table->AppendNames(base.address, names);
    }
}

}  // namespace engine
