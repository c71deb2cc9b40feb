/*
 * Turns a content node into one list of triangles. ReadNested follows lists and file names down to
 * maps, and ReadPlacedShape builds each map: its first key names the shape, ReadPose places it,
 * then come the mirrored half and the copies around. The further keys are asked for through one
 * Keys object, whose record of them finally exposes those that mean nothing to the shape.
 */
#include "engine/render/mesh/MeshReader.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/content/Content.h"
#include "engine/content/Fields.h"
#include "engine/render/mesh/Shapes.h"

namespace engine {

namespace {

using Points = std::vector<Vec2>;

// Every file and every list goes one level deeper, so a file that names itself is stopped at level
// 9.
constexpr int kDeepestNesting = 8;

// Where a shape's top points.
enum class Axis { z, x, y };

// The keys of one shape. Those that nobody has asked for by the end are mistakes.
class Keys {
public:
    explicit Keys(const Node& map) : _map(map) {}

    const Node* Find(std::string_view key) {
        // Only a view is stored, so the key's text has to outlive this object, as literals do.
        _asked.push_back(key);
        return _map.Find(key);
    }

    template <class T>
    T Get(std::string_view key, T fallback) {
        const Node* value = Find(key);
        return value ? ReadAs<T>(*value) : fallback;
    }

    float Bevel() { return Get("bevel", 0.0f); }
    float Height() { return Get("height", 1.0f); }
    float Arc() { return Get("arc", 360.0f); }
    int Sides(int fallback = shapes::kRoundSides) { return Get("sides", fallback); }

    void RejectOthers() const {
        // The first entry is the shape itself, so the map must not be empty.
        for (const Node::Entry& entry : _map.Entries().subspan(1)) {
            if (std::ranges::count(_asked, entry.Name()) == 0) entry.key.Fail("this shape takes no " + entry.Name());
        }
    }

private:
    const Node& _map;
    std::vector<std::string_view> _asked;
};

MeshData ReadShape(const Node::Entry& shape, Keys& keys) {
    using namespace shapes;
    const std::string& name = shape.Name();
    const Node& value = shape.value;
    // Read only when called, as some shapes take one number or three here and not a pair.
    const auto first = [&] { return ReadAs<Vec2>(value).x; };
    const auto second = [&] { return ReadAs<Vec2>(value).y; };

    // Only the chosen branch asks for its keys, so a bevel on a sphere is rejected later.
    if (name == "box") return Box(ReadAs<Vec3>(value), keys.Bevel());
    if (name == "sphere") return Sphere(value.AsFloat(), keys.Sides());
    if (name == "cylinder") return Cylinder(first(), second(), keys.Bevel(), keys.Sides());
    if (name == "cone") return Cone(first(), second(), keys.Get("top", 0.0f), keys.Sides());
    if (name == "capsule") return Capsule(first(), second(), keys.Sides());
    if (name == "torus") return Torus(first(), second(), keys.Arc(), keys.Sides(2 * kRoundSides));
    if (name == "prism") return Prism(keys.Sides(6), first(), second(), keys.Bevel());
    if (name == "quad") return Quad(ReadAs<Vec2>(value));
    if (name == "disc") return Disc(value.AsFloat(), keys.Sides(2 * kRoundSides));
    if (name == "ring") return Ring(first(), second(), keys.Arc(), keys.Sides(2 * kRoundSides));
    if (name == "polygon") return Polygon(ReadAs<Points>(value));
    if (name == "lathe") return Lathe(ReadAs<Points>(value), keys.Sides(), keys.Arc());
    if (name == "extrude") return Extrusion(ReadAs<Points>(value), keys.Height(), keys.Bevel());
    if (name == "wall") {
        return Wall(ReadAs<Points>(value), {keys.Get("thickness", WallOptions().thickness), keys.Height(), keys.Bevel(),
                                            keys.Get("closed", false), keys.Get("side", 0.0f)});
    }
    shape.key.Expected(
        "a shape: box, sphere, cylinder, cone, capsule, torus, prism, quad, disc, ring, polygon, lathe, extrude or "
        "wall");
}

Mat4 ReadPose(Keys& keys) {
    const Axis axis = keys.Get("axis", Axis::z);
    const Quat tipped = axis == Axis::z ? kNoRotation : FromToRotation(-kForward, axis == Axis::x ? kRight : kUp);
    const Node* turn = keys.Find("turn");
    const Quat turned = !turn              ? kNoRotation
                        : turn->IsScalar() ? TurnZ(turn->AsFloat())
                                           : FromEuler(ReadAs<Vec3>(*turn));
    const Mat4 placed = glm::translate(Mat4(1.0f), keys.Get("at", Vec3(0.0f))) * glm::mat4_cast(turned);
    // Read from the right: the shape is tipped, scaled, turned and moved. Scale therefore acts
    // along the axes after tipping: with axis x, a scale of [2, 1, 1] makes a cylinder longer, not
    // thicker.
    return glm::scale(placed, keys.Get("scale", Vec3(1.0f))) * glm::mat4_cast(tipped);
}

MeshData ReadPlacedShape(const Node& node) {
    if (node.Entries().empty()) node.Expected("a shape");
    Keys keys(node);
    MeshData placed;
    try {
        placed.Append(ReadShape(node.Entries().front(), keys), ReadPose(keys));
    } catch (const std::invalid_argument& problem) {
        node.Fail(problem.what());
    }
    // Mirrored after placing, across x = 0, and added to the original. The copy is needed because
    // Append cannot read from the lists it is growing.
    if (keys.Get("mirror", false)) placed.Append(MeshData(placed), glm::scale(Mat4(1.0f), Vec3(-1, 1, 1)));

    MeshData mesh;
    const int copies = keys.Get("around", 1);
    // Turns about the z axis through the origin: 4 copies stand at 0, 90, 180 and 270 degrees. A
    // count below 1 leaves the mesh empty.
    for (int i = 0; i < copies; ++i) mesh.Append(placed, glm::mat4_cast(TurnZ(360.0f * i / copies)));
    // Has to follow the last Get, or a valid key would count as unknown.
    keys.RejectOthers();
    return mesh;
}

MeshData ReadNested(const Node& node, int depth) {
    if (depth > kDeepestNesting) node.Fail("this mesh contains itself");
    if (node.IsMap()) return ReadPlacedShape(node);
    if (node.IsScalar()) {
        const std::string path = "meshes/" + node.Text() + ".yaml";
        // Checked here so that the complaint is made at the node with the wrong name.
        if (!content::Locate(path)) node.Fail("there is no mesh " + node.Text());
        return ReadNested(content::Document(path), depth + 1);
    }
    MeshData mesh;
    for (const Node& part : node.Items()) mesh.Append(ReadNested(part, depth + 1));
    return mesh;
}

}  // namespace

MeshData ReadMesh(const Node& node) {
    return ReadNested(node, 0);
}

}  // namespace engine
