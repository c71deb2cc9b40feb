/*
 * Turns content nodes into plain values such as numbers, vectors, colours, curves and layer masks.
 * ReadValue picks the overload for a type, and composite values read their parts through ReadAs or
 * by recursion. A node of the wrong shape is reported through the node itself, with a text that
 * says what would have fitted.
 */
#include "engine/content/Fields.h"

#include <algorithm>

#include "engine/content/Content.h"

namespace engine {
namespace {

// One number for every coordinate, or a list of at least `fewest`; those left out are zero.
template <class Vector>
void ReadVector(Vector& vector, const Node& node, std::size_t fewest, std::string_view expected) {
    using Number = typename Vector::value_type;
    if (node.IsNumber()) {
        vector = Vector(ReadAs<Number>(node));
        return;
    }
    const auto most = static_cast<std::size_t>(Vector::length());
    if (!node.IsList() || node.Items().size() < fewest || node.Items().size() > most) node.Expected(expected);
    // Zeroes the coordinates that the list leaves out: for a Vec3, [2, 5] gives (2, 5, 0), while
    // the bare number 2 gives (2, 2, 2). The size check above keeps the axis in range.
    vector = Vector(0);
    for (int axis = 0; const Node& item : node.Items()) vector[axis++] = ReadAs<Number>(item);
}

Color ReadColor(const Node& node, bool allowNames) {
    if (node.IsScalar()) {
        if (const std::optional<Color> color = Color::FromHex(node.Text())) return *color;
        // A palette entry is read with names switched off, even inside a list, so entries cannot
        // refer to one another and a circle cannot recurse forever.
        const Node* named = allowNames ? content::Document("palette.yaml").Find(node.Text()) : nullptr;
        if (named) return ReadColor(*named, false);
    } else if (node.IsList()) {
        const std::span items = node.Items();
        if (items.size() == 2) {
            const Color color = ReadColor(items[0], allowNames);
            // Brightness is meant for the colour alone, so the alpha from before the
            // multiplication is put back.
            return (color * items[1].AsFloat()).WithAlpha(color.a);
        }
        // Three items can mean two things, and the first one decides: [red, 2, 0.5] is a colour, a
        // brightness and an alpha, while [1, 0.5, 0] is red, green and blue.
        if (items.size() == 3 && !items[0].IsNumber()) {
            return (ReadColor(items[0], allowNames) * items[1].AsFloat()).WithAlpha(items[2].AsFloat());
        }
        if (items.size() == 3 || items.size() == 4) {
            return {items[0].AsFloat(), items[1].AsFloat(), items[2].AsFloat(),
                    items.size() == 4 ? items[3].AsFloat() : 1.0f};
        }
    }
    node.Expected("a colour: a name from palette.yaml, \"#rrggbb\" in quotes, or [r, g, b]");
}

Curve::Key ReadKey(const Node& node) {
    if (!node.IsList() || node.Items().size() < 2 || node.Items().size() > 4)
        node.Expected("a key: [time, value] and up to two slopes");
    const std::span items = node.Items();
    Curve::Key key{items[0].AsFloat(), items[1].AsFloat()};
    if (items.size() > 2) {
        key.slopeIn = items[2].AsFloat();
        // With three items the last is also the third, so one slope serves both sides: [0, 1, 2]
        // has slope 2 in and out, and [0, 1, 2, 3] has 2 in and 3 out.
        key.slopeOut = items.back().AsFloat();
    }
    return key;
}

}  // namespace

void ReadPlain(bool& value, const Node& node) {
    value = node.AsBool();
}

void ReadPlain(int& value, const Node& node) {
    value = node.AsInt();
}

void ReadPlain(float& value, const Node& node) {
    value = node.AsFloat();
}

void ReadPlain(std::string& value, const Node& node) {
    value = node.IsNull() ? "" : node.Text();
}

void ReadPlain(Vec2& value, const Node& node) {
    ReadVector(value, node, 2, "[x, y]");
}

void ReadPlain(Vec2i& value, const Node& node) {
    ReadVector(value, node, 2, "[x, y]");
}

void ReadPlain(Vec3& value, const Node& node) {
    ReadVector(value, node, 2, "[x, y] or [x, y, z]");
}

void ReadPlain(Vec4& value, const Node& node) {
    ReadVector(value, node, 4, "a list of four numbers");
}

void ReadPlain(Color& value, const Node& node) {
    value = ReadColor(node, true);
}

void ReadPlain(Curve& value, const Node& node) {
    if (node.IsScalar()) {
        value = Curve::Constant(node.AsFloat());
        return;
    }
    std::vector<Curve::Key> keys;
    for (const Node& item : node.Items()) {
        const Curve::Key key = ReadKey(item);
        // Equal times pass, so two keys may share a moment: times 0, 1, 1 are accepted, and 0, 2,
        // 1 fail at the third key.
        if (!keys.empty() && key.time < keys.back().time) item.Fail("expected the keys in order of time");
        keys.push_back(key);
    }
    value = Curve(std::move(keys));
}

void ReadPlain(LayerMask& value, const Node& node) {
    value = {};
    if (!node.IsScalar()) {
        // Items are read by this same function, so a list may hold "all" or further lists, and
        // naming a layer twice changes nothing.
        for (const Node& item : node.Items()) value = value | ReadAs<LayerMask>(item);
    } else if (node.Text() == "all") {
        value = LayerMask::All();
    } else if (const int layer = Layers::Find(node.Text()); layer >= 0) {
        value = LayerMask::Of(layer);
    } else {
        node.Expected("the name of a layer in layers.yaml");
    }
}

void ReadPlain(Template& value, const Node& node) {
    value = Template(ReadAs<std::string>(node));
    if (value && !value.Exists()) node.Expected("the name of a template");
}

int detail::ReadEnumerator(const Node& node, std::span<const std::string_view> names) {
    if (node.IsList()) {
        int flags = 0;
        // Combines the values bit by bit: enumerators of 1 and 4 give 5, and an empty list gives
        // 0.
        for (const Node& item : node.Items()) flags |= ReadEnumerator(item, names);
        return flags;
    }
    // Values without an enumerator have empty names in the list, so an empty text must not be
    // looked up: it would match such a gap.
    if (node.IsScalar() && !node.Text().empty()) {
        const auto found = std::ranges::find(names, node.Text());
        // The names start at the lowest enumerator, so a name's position plus that number is its
        // value.
        if (found != names.end()) return static_cast<int>(found - names.begin()) + kLowestEnumerator;
    }

    std::string choices;
    for (const std::string_view name : names) {
        if (!name.empty()) choices.append(choices.empty() ? "one of " : ", ").append(name);
    }
    node.Expected(choices);
}

}  // namespace engine
