#include "engine/render/mesh/Mesh.h"

#include <algorithm>
#include <map>

#include <glm/matrix.hpp>

#include "engine/content/Node.h"
#include "engine/core/System.h"
#include "engine/render/mesh/MeshReader.h"

namespace engine {

namespace {

// The meshes that content has described, by their descriptions.
struct MeshLibrary : System {
    std::map<std::string, Mesh> meshes;
};

}  // namespace

void MeshData::Append(const MeshData& other, const Mat4& transform) {
    const glm::mat3 axes(transform);
    const glm::mat3 forNormals = glm::transpose(glm::inverse(axes));
    const std::size_t firstIndex = indices.size();
    for (const std::uint32_t index : other.indices) indices.push_back(vertices.size() + index);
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
    auto& meshes = GetSystem<MeshLibrary>().meshes;
    const std::string description = node.Dump();
    const auto known = meshes.find(description);
    *this = known != meshes.end() ? known->second : meshes.emplace(description, ReadMesh(node)).first->second;
}

}  // namespace engine
