#pragma once

#include <type_traits>

#include "engine/scene/Component.h"

namespace engine {

// The object's first enabled component of a class or an interface, or null. The UI asks this of every object in every
// frame, so a final class is recognised without a dynamic cast.
template <class T>
T* Enabled(const Object& object) {
    for (const auto& component : object.ComponentList()) {
        if (!component->IsEnabled()) continue;
        if constexpr (std::is_final_v<T>) {
            if (&component->Class() == &ClassInfo::Of<T>()) return static_cast<T*>(component.get());
        } else {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
    }
    return nullptr;
}

}  // namespace engine
