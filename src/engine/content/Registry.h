#pragma once

#include <map>
#include <string>

#include "engine/content/ClassInfo.h"

namespace engine {

// The component and asset classes that content may name. Each goes by its bare class name.
class Registry {
public:
    using Classes = std::map<std::string, const ClassInfo*, std::less<>>;

    static Registry WithEngineClasses();

    template <class... T>
    void Add() {
        (Add(ClassInfo::Of<T>()), ...);
    }
    // Throws when another class has the name.
    void Add(const ClassInfo& type);

    const ClassInfo* Find(std::string_view name) const;
    const Classes& All() const { return _classes; }

private:
    Classes _classes;
};

}  // namespace engine
