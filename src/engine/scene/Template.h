#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {

// A stored object to make copies of: the file content/templates/NAME.yaml, read on first use.
class Template {
public:
    Template() = default;
    explicit Template(std::string name) : _name(std::move(name)) {}

    explicit operator bool() const { return !_name.empty(); }
    const std::string& Name() const { return _name; }
    bool Exists() const;

    // The object that copies are made from. It is in no scene and gets no callbacks.
    const Object& Prototype() const;

    bool operator==(const Template&) const = default;

private:
    std::string _name;
};

}  // namespace engine
