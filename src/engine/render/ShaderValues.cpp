/*
 * Keeps named values in a list that is searched from the front, and fills it from content. Set
 * replaces the value of a name that is already there, so each name occurs once.
 */
#include "engine/render/ShaderValues.h"

#include <algorithm>

#include "engine/content/Fields.h"

namespace engine {

void ShaderValues::Read(const Node& node) {
    for (const Node::Entry& entry : node.Entries()) {
        const Node& value = entry.value;
        if (value.IsNumber()) {
            SetFloat(entry.Name(), value.AsFloat());
        } else if (value.IsList() && value.Items().size() == 2 && value.Items()[0].IsNumber()) {
            // Two numbers make a vector whose w is 0.
            SetVector(entry.Name(), ToVec3(ReadAs<Vec2>(value)));
        } else {
            // Whatever is neither a number nor such a pair is read as a colour, longer lists
            // included.
            SetColor(entry.Name(), ReadAs<Color>(value));
        }
    }
}

Color ShaderValues::GetColor(std::string_view name) const {
    const Vec4 value = GetVector(name);
    return {value.r, value.g, value.b, value.a};
}

Vec4 ShaderValues::GetVector(std::string_view name) const {
    // get_if answers null for a null pointer too, so a missing name and one that holds a matrix or
    // a texture both end as zero.
    const Vec4* vector = std::get_if<Vec4>(Find(name));
    return vector ? *vector : Vec4(0.0f);
}

const ShaderValues::Value* ShaderValues::Find(std::string_view name) const {
    const auto entry = std::ranges::find(_entries, name, &Entry::first);
    return entry != _entries.end() ? &entry->second : nullptr;
}

void ShaderValues::Set(std::string_view name, Value value) {
    const auto entry = std::ranges::find(_entries, name, &Entry::first);
    if (entry != _entries.end()) {
        entry->second = std::move(value);
    } else {
        // Growing the list can move its entries, so a pointer from Find must not be kept across
        // this.
        _entries.emplace_back(name, std::move(value));
    }
}

}  // namespace engine
