/*
 * Joins, measures and shares meshes. Mesh::Read asks the library, which builds a mesh once for
 * each description it does not hold and hands out copies that share one MeshData; the number of
 * holders later tells the library what it may drop.
 */
#include "engine/render/mesh/Mesh.h"

#include <algorithm>
#include <map>
#include <utility>

#include <glm/matrix.hpp>

#include "engine/content/Node.h"
#include "engine/core/System.h"
#include "engine/render/mesh/MeshReader.h"

namespace engine {

namespace {

// The meshes that content describes, by their descriptions.
class MeshLibrary : public System {
public:
    const Mesh& Find(const Node& node) {
        std::string description = node.Dump();
        if (const auto known = _meshes.find(description); known != _meshes.end()) return known->second;
        _hasGrown = true;
        return _meshes.emplace(std::move(description), ReadMesh(node)).first->second;
    }

private:
    // A new scene's meshes take the place of the last one's.
    void Run(Phase phase) override {
        // The flag is only taken down at a frame's end. Without a new mesh nothing is searched, so
        // unused ones stay until another is read.
        if (phase != Phase::FrameEnd || !std::exchange(_hasGrown, false)) return;
        std::erase_if(_meshes, [](const auto& entry) { return entry.second.Data().use_count() == 1; });
    }

    std::map<std::string, Mesh> _meshes;
    bool _hasGrown = false;
};

}  // namespace

void MeshData::Append(const MeshData& other, const Mat4& transform) {
    const glm::mat3 axes(transform);
    // The inverse transpose keeps normals at right angles to their faces when the axes are scaled
    // unequally.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(axes));
    const std::size_t firstIndex = indices.size();
    // Has to come before the vertices are added, while their number is still the offset. The other
    // mesh must not be this one, whose lists grow during the loops.
    for (const std::uint32_t index : other.indices) indices.push_back(vertices.size() + index);
    // Mirroring turns triangles inside out. Reversed, 0 1 2 3 4 5 becomes 5 4 3 2 1 0, which turns
    // each one back.
    if (glm::determinant(axes) < 0.0f) std::reverse(indices.begin() + firstIndex, indices.end());

    for (MeshVertex vertex : other.vertices) {
        vertex.position = transform * Vec4(vertex.position, 1.0f);
        vertex.normal = Normalized(forNormals * vertex.normal);
        vertices.push_back(vertex);
    }
}

Mesh::Mesh(MeshData data) : _data(std::make_shared<const MeshData>(std::move(data))) {
    if (_data->vertices.empty()) return;
    Vec3 low = _data->vertices.front().position;
    Vec3 high = low;
    for (const MeshVertex& vertex : _data->vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    _center = (low + high) / 2.0f;
    _halfSize = (high - low) / 2.0f;
}

void Mesh::Read(const Node& node) {
    *this = GetSystem<MeshLibrary>().Find(node);
}

}  // namespace engine
