/*
 * Collects what one camera draws and puts it in drawing order. Begin comes first: it empties the
 * buffers and derives the pose and frustum that depth and culling use. Triangles and quads go into
 * shared vertex and index arrays and meshes into an instance array, while an Item records where
 * each one's data lies. Sort comes last, as it numbers the batches and then orders the items by
 * them.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <tuple>

#include <glm/matrix.hpp>

#include "engine/render/Camera.h"

namespace engine {

namespace {

// Something this far out of view may still throw a shadow into it.
constexpr float kShadowReach = 2.0f;

// The groups of the drawing order.
enum class Stage { Opaque, Blended, Additive, Unplaced };

Stage StageOf(const DrawList::Item& item) {
    if (item.state.blend == Blend::Opaque) return Stage::Opaque;
    // Without a depth an item cannot be sorted by distance, whether blended or additive.
    if (!item.depth) return Stage::Unplaced;
    return item.state.blend == Blend::Additive ? Stage::Additive : Stage::Blended;
}

auto SortKey(const DrawList::Item& item) {
    const Stage stage = StageOf(item);
    // Opaque items come first whatever their order. Blended ones go from far to near: depths 10
    // and 3 become -10 and -3, so 10 is drawn first. The batch comes last and only brings together
    // items that are otherwise equal.
    return std::tuple(stage != Stage::Opaque, item.state.order, stage, stage == Stage::Blended ? -*item.depth : 0.0f,
                      item.batch);
}

}  // namespace

bool DrawList::Item::SharesDrawCallWith(const Item& other) const {
    const bool isSameShape = mesh && other.mesh ? mesh->Data() == other.mesh->Data() : mesh == other.mesh;
    return isSameShape && isMirrored == other.isMirrored && state == other.state;
}

void DrawList::Begin(const Camera& camera) {
    _items.clear();
    _vertices.clear();
    _indices.clear();
    _instances.clear();

    _camera = &camera;
    _cameraPose = glm::inverse(camera.ViewMatrix());
    const Mat4 rows = glm::transpose(camera.ProjectionMatrix() * camera.ViewMatrix());
    for (int side = 0; side < std::ssize(_frustum); ++side) {
        // A visible point has each clip coordinate between -w and w, so adding a row to the w row,
        // or subtracting it, gives a plane whose positive side faces inward.
        const Vec4 plane = side % 2 == 0 ? rows[3] + rows[side / 2] : rows[3] - rows[side / 2];
        // Scaled so that a dot product with a point is a distance in world units, comparable to a
        // radius.
        _frustum[side] = plane / Length(Vec3(plane));
    }
}

bool DrawList::Sees(Vec3 center, float radius) const {
    return std::ranges::all_of(_frustum, [&](Vec4 plane) { return glm::dot(plane, Vec4(center, 1.0f)) >= -radius; });
}

void DrawList::AddTriangles(const DrawState& state, std::span<const Vertex> vertices,
                            std::span<const std::uint32_t> indices, std::optional<Vec3> center) {
    const std::size_t firstIndex = _indices.size();
    // Must run before the vertices are appended: with 100 already stored, index 2 becomes 102.
    for (const std::uint32_t index : indices) _indices.push_back(_vertices.size() + index);
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    AddRun(state, firstIndex, center);
}

void DrawList::AddQuads(const DrawState& state, std::span<const Vertex> vertices, std::optional<Vec3> center) {
    const std::size_t firstIndex = _indices.size();
    for (std::size_t quad = 0; quad < vertices.size() / 4; ++quad) {
        // Two triangles share the diagonal from corner 0 to 2. With 8 vertices stored, quad 1
        // gives 12, 13, 14, 12, 14, 15.
        for (const int corner : {0, 1, 2, 0, 2, 3}) _indices.push_back(_vertices.size() + 4 * quad + corner);
    }
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    AddRun(state, firstIndex, center);
}

void DrawList::AddMesh(const DrawState& state, const Mesh& mesh, const Instance& instance) {
    const glm::mat3 axes(instance.transform);
    const Vec3 center = instance.transform * Vec4(mesh.Center(), 1.0f);
    // Absolute axes give the half size of the world-aligned box around the turned mesh; its length
    // is the radius of a sphere around that box.
    const Vec3 halfSize = glm::mat3(glm::abs(axes[0]), glm::abs(axes[1]), glm::abs(axes[2])) * mesh.HalfSize();
    if (!mesh || !Sees(center, Length(halfSize) + kShadowReach)) return;

    Item& item = AddItem(state, center);
    item.mesh = &mesh;
    item.instance = _instances.size();
    // A negative determinant means the transform reverses the winding of triangles, so such items
    // cannot share a draw call with unmirrored ones.
    item.isMirrored = glm::determinant(axes) < 0.0f;
    _instances.push_back(instance);
}

void DrawList::AddRun(const DrawState& state, std::size_t firstIndex, std::optional<Vec3> center) {
    if (firstIndex == _indices.size()) return;
    Item& item = AddItem(state, center);
    item.firstIndex = firstIndex;
    item.indexCount = _indices.size() - firstIndex;
}

// The reference holds only until the next item is added, which may move the vector's contents.
DrawList::Item& DrawList::AddItem(const DrawState& state, std::optional<Vec3> center) {
    if (!state.material && !_spriteMaterial) _spriteMaterial = LoadAsset<Material>("Sprite");
    const Material& material = state.material ? *state.material : *_spriteMaterial;

    Item& item = _items.emplace_back(Item{.state = state});
    item.state.material = &material;
    item.state.blend = state.blend.value_or(material.Blending());
    item.state.order += material.Order();
    // Measured along the view direction, not straight to the eye.
    if (center) item.depth = glm::dot(*center - Eye(), Forward());
    return item;
}

void DrawList::Sort() {
    NumberBatches();
    std::ranges::stable_sort(_items, {}, SortKey);
}

// Batches are numbered as they first appear, so that no order depends on addresses. There are only a few dozen.
void DrawList::NumberBatches() {
    std::vector<const Item*> firsts;
    for (Item& item : _items) {
        // Unplaced items keep the batch they were created with, so the stable sort leaves those of
        // equal order as they were added.
        if (StageOf(item) == Stage::Unplaced) continue;
        const auto first = std::ranges::find_if(firsts, [&](const Item* old) { return item.SharesDrawCallWith(*old); });
        // For a new kind this equals the size of the list, the next free number: kinds A, B, A get
        // 0, 1, 0.
        item.batch = static_cast<int>(first - firsts.begin());
        if (first == firsts.end()) firsts.push_back(&item);
    }
}

}  // namespace engine
