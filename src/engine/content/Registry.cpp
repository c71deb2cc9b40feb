/*
 * Maps bare class names to their ClassInfo; adding the same ClassInfo twice changes nothing, while
 * a different one under a taken name throws and leaves the first in place.
 */
#include "engine/content/Registry.h"

#include <stdexcept>

#include "engine/core/TypeName.h"

namespace engine {

void Registry::Add(const ClassInfo& type) {
    const ClassInfo* const holder = _classes.try_emplace(TypeName(type.type), &type).first->second;
    if (holder != &type)
        throw std::logic_error(FullTypeName(type.type) + " has the same name as " + FullTypeName(holder->type));
}

const ClassInfo* Registry::Find(std::string_view name) const {
    const auto found = _classes.find(name);
    return found == _classes.end() ? nullptr : found->second;
}

}  // namespace engine
