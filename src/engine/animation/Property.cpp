/*
 * Ties a name from content to one changeable thing of an object and carries its value in and out
 * as four numbers. The constructor splits the name, finds the object and settles the kind, the
 * lanes and, for components, the field. ReadValue then turns a key's content into the four
 * numbers, while Get and Set pick the matching accessor by kind. Retarget fits a copied property
 * to another object and leaves the kind, lanes and field as they are.
 */
#include "engine/animation/Property.h"

#include "engine/content/Fields.h"
#include "engine/core/TypeName.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr std::string_view kShaderValues = "values.";

std::optional<FieldValue> FindField(Component& component, std::string_view name) {
    const Described described = component.Class().describe(component);
    return described.table->FindField(described.address, name);
}

Vec4 ToVec4(Color color) {
    return {color.r, color.g, color.b, color.a};
}

// Takes from value just the axes whose lane is set, so a clip that moves at.x leaves y and z as
// the object has them.
Vec3 Merged(Vec3 present, Vec4 value, Property::Lanes lanes) {
    for (int axis = 0; axis < Vec3::length(); ++axis) {
        if (lanes[axis]) present[axis] = value[axis];
    }
    return present;
}

}  // namespace

Property::Property(const Node& name, const Reader& reader) {
    std::string_view text = name.Text();
    // The last space divides the name, so a path may hold spaces itself: "Left Arm turn.z" gives
    // the path "Left Arm".
    if (const std::size_t space = text.rfind(' '); space != std::string_view::npos) {
        _path = text.substr(0, space);
        text.remove_prefix(space + 1);
    }
    _object = reader.Follow(_path, name);

    const std::string_view head = text.substr(0, text.find('.'));
    // Without a dot, head is the whole text and head.size() + 1 lies past its end, where substr
    // would throw; min makes rest empty instead.
    const std::string_view rest = text.substr(std::min(text.size(), head.size() + 1));
    if (head == "at") {
        BindPose(Kind::Position, rest, name);
    } else if (head == "scale") {
        BindPose(Kind::Scale, rest, name);
    } else if (head == "turn") {
        BindPose(Kind::Turn, rest.empty() ? "z" : rest, name);
    } else if (text != "active") {
        // The one name left over, "active", needs no binding, since _kind starts as Active.
        BindComponent(head, rest, name);
    }
}

void Property::BindPose(Kind kind, std::string_view axis, const Node& where) {
    _kind = kind;
    if (axis.empty()) return;
    if (axis != "x" && axis != "y" && axis != "z") where.Expected("the axis x, y or z");
    // 'y' - 'x' is 1, so at.y uses lane 1 alone. Without an axis all lanes stay set.
    _lanes = Lanes().set(axis[0] - 'x');
}

void Property::BindComponent(std::string_view className, std::string_view field, const Node& where) {
    for (const auto& component : _object->ComponentList()) {
        // The first component of the class wins if the object has several.
        if (!_component && TypeName(component->Class().type) == className) _component = component.get();
    }
    if (!_component) where.Expected("at, turn, scale, active or a component of " + _object->Name());

    if (field == "enabled") {
        _kind = Kind::Enabled;
    } else if (field.starts_with(kShaderValues) && dynamic_cast<Renderer*>(_component.Get())) {
        _kind = Kind::ShaderValue;
        // What stays is the name that the renderer's values go by: "values.glow" becomes "glow".
        field.remove_prefix(kShaderValues.size());
    } else if (const std::optional<FieldValue> value = FindField(*_component, field); !value) {
        where.Expected("a field of " + std::string(className));
    } else if (value->As<bool>()) {
        _kind = Kind::Bool;
    } else if (value->As<float>()) {
        _kind = Kind::Float;
    } else if (value->As<Vec2>()) {
        _kind = Kind::Vec2;
    } else if (value->As<Vec3>()) {
        _kind = Kind::Vec3;
    } else if (value->As<Color>()) {
        _kind = Kind::Color;
    } else {
        where.Expected("a field that is a bool, a float, a vector or a colour");
    }
    _field = field;
}

bool Property::Absorb(const Property& other) {
    // Compares what the names were resolved to, not the path text. So at.x and at.y of one object
    // become one property with lanes 0 and 1.
    const bool isSame =
        _kind == other._kind && _object == other._object && _component == other._component && _field == other._field;
    if (isSame) _lanes |= other._lanes;
    return isSame;
}

void Property::Retarget(const Remap& remap) {
    _object = remap(_object);
    _component = remap(_component);
}

Vec4 Property::ReadValue(const Node& node) const {
    if (IsSwitch()) return Vec4(node.AsBool());
    // A single number goes into all four lanes, so it is found in whichever lane the name asked
    // for.
    if (_kind == Kind::Float || _lanes.count() == 1) return Vec4(node.AsFloat());
    if (_kind == Kind::Color) return ToVec4(ReadAs<Color>(node));
    if (_kind == Kind::ShaderValue) return node.IsNumber() ? Vec4(node.AsFloat()) : ToVec4(ReadAs<Color>(node));
    // A scale given as two numbers leaves the depth at 1, where 0 would flatten the object.
    if (_kind == Kind::Scale && node.IsList() && node.Items().size() == 2) return {ReadAs<Vec2>(node), 1.0f, 0.0f};
    return {ReadAs<Vec3>(node), 0.0f};
}

bool Property::IsSwitch() const {
    return _kind == Kind::Active || _kind == Kind::Enabled || _kind == Kind::Bool;
}

bool Property::Exists() const {
    // A filled _field, "enabled" included, means that the value lives on the component, so that is
    // what must still be there.
    return _field.empty() ? static_cast<bool>(_object) : static_cast<bool>(_component);
}

// Looks the field up afresh on each call and follows the result unchecked. T must be the type that
// BindComponent matched to _kind.
template <class T>
T& Property::Field() const {
    return *FindField(*_component, _field)->As<T>();
}

Vec4 Property::Get() const {
    if (!Exists()) return Vec4(0.0f);
    switch (_kind) {
        case Kind::Position: return {_object->LocalPosition(), 0.0f};
        case Kind::Scale: return {_object->LocalScale(), 0.0f};
        case Kind::Turn: {
            const Vec3 euler = _object->LocalEuler();
            return {DeltaAngle(0, euler.x), DeltaAngle(0, euler.y), DeltaAngle(0, euler.z), 0.0f};
        }
        case Kind::Active: return Vec4(_object->IsActiveSelf());
        case Kind::Enabled: return Vec4(_component->IsEnabled());
        case Kind::Bool: return Vec4(Field<bool>());
        case Kind::Float: return Vec4(Field<float>());
        case Kind::Vec2: return {Field<Vec2>(), 0.0f, 0.0f};
        case Kind::Vec3: return {Field<Vec3>(), 0.0f};
        case Kind::Color: return ToVec4(Field<Color>());
        // The cast holds because BindComponent gives this kind only to a component that passed its
        // dynamic_cast to Renderer.
        case Kind::ShaderValue: return static_cast<Renderer&>(*_component).Values().GetVector(_field);
    }
    return Vec4(0.0f);
}

void Property::Set(Vec4 value) const {
    if (!Exists()) return;
    // Switches travel as 0 or 1, and the halfway point decides.
    const bool isOn = value.x >= 0.5f;
    switch (_kind) {
        case Kind::Position: return _object->SetLocalPosition(Merged(_object->LocalPosition(), value, _lanes));
        case Kind::Scale: return _object->SetLocalScale(Merged(_object->LocalScale(), value, _lanes));
        case Kind::Turn: return _object->SetLocalEuler(Vec3(value));
        case Kind::Active: return _object->SetActive(isOn);
        case Kind::Enabled: return _component->SetEnabled(isOn);
        case Kind::ShaderValue: return static_cast<Renderer&>(*_component).Values().SetVector(_field, value);
        case Kind::Bool: Field<bool>() = isOn; break;
        case Kind::Float: Field<float>() = value.x; break;
        case Kind::Vec2: Field<Vec2>() = Vec2(value); break;
        case Kind::Vec3: Field<Vec3>() = Vec3(value); break;
        case Kind::Color: Field<Color>() = {value.r, value.g, value.b, value.a}; break;
    }
    // Reached only by the kinds that write straight into a field's memory, which the component
    // would not notice by itself. The others return from their setters above.
    _component->OnFieldsChanged();
}

}  // namespace engine
