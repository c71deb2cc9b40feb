#pragma once

#include <bitset>

#include "engine/scene/Component.h"

namespace engine {

class Node;
class Reader;
class Remap;

// Something of one object that a clip can change. Whatever its type, its value travels as four numbers.
//
// In content it is the object's path, a space, and one of: at, scale, turn (about z), each also with .x, .y or .z;
// active; Class.enabled; Class.field; Class.values.NAME for a renderer's shader value. No path is the object itself.
class Property {
public:
    using Lanes = std::bitset<4>;

    Property(const Node& name, const Reader& reader);

    const std::string& ObjectPath() const { return _path; }
    Ref<Object> Target() const { return _object; }
    // Which of the four numbers the name asks for.
    Lanes UsedLanes() const { return _lanes; }
    // Takes in another name's lanes if it means the same property.
    bool Absorb(const Property& other);
    void Retarget(const Remap& remap);

    Vec4 ReadValue(const Node& node) const;
    // A switch holds each key's value until the next key.
    bool IsSwitch() const;

    // Both do nothing once the object has gone.
    Vec4 Get() const;
    void Set(Vec4 value) const;

private:
    enum class Kind { Position, Turn, Scale, Active, Enabled, Bool, Float, Vec2, Vec3, Color, ShaderValue };

    void BindPose(Kind kind, std::string_view axis, const Node& where);
    void BindComponent(std::string_view className, std::string_view field, const Node& where);
    bool Exists() const;
    template <class T>
    T& Field() const;

    Kind _kind = Kind::Active;
    Lanes _lanes = Lanes().set();
    std::string _path;
    Ref<Object> _object;
    Ref<Component> _component;
    std::string _field;
};

}  // namespace engine
