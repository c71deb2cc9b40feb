#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Node;

struct MeshVertex {
    Vec3 position{};
    Vec3 normal{};
    Vec2 uv{};
    float edge = 0.0f;  // runs from 1 to 3 across a bevel, which materials may light up
};

// Triangles, anticlockwise when seen from outside.
struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;

    void Append(const MeshData& other, const Mat4& transform = Mat4(1.0f));
};

// An immutable shape. Copies are cheap, and renderers that share one are drawn together.
// Shapes.h makes them from code, and docs/content.md says how to write them in content.
class Mesh {
public:
    Mesh() = default;
    Mesh(MeshData data);

    // Equal descriptions give the same mesh.
    void Read(const Node& node);

    explicit operator bool() const { return _data && !_data->indices.empty(); }
    // Null for the empty mesh.
    const std::shared_ptr<const MeshData>& Data() const { return _data; }

    // The box around it.
    Vec3 Center() const { return _center; }
    Vec3 HalfSize() const { return _halfSize; }

private:
    std::shared_ptr<const MeshData> _data;
    Vec3 _center{};
    Vec3 _halfSize{};
};

}  // namespace engine
