#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/mesh/Mesh.h"

namespace engine {

class Camera;

// A corner of a loose triangle, in world space.
struct Vertex {
    Vec3 position{};
    Vec2 uv{};
    Color color;
    Vec4 extra{};  // for the shader to use as it likes: vExtra
};

// Two opposite corners, in world space, of a rectangle that is upright on screen.
struct ClipRect {
    Vec3 min{};
    Vec3 max{};

    bool operator==(const ClipRect&) const = default;
};

// How to draw something. Neighbours in the drawing order that have equal states share one draw call.
struct DrawState {
    // Null means the material "Sprite": the texture times the vertex colour, alpha blended, without a depth test.
    const Material* material = nullptr;
    TexturePtr texture;                    // the shader's _MainTex
    const ShaderValues* values = nullptr;  // must last until the frame has been drawn
    std::optional<Blend> blend;            // in place of the material's
    std::optional<ClipRect> clip;
    int order = 0;  // higher is later

    bool operator==(const DrawState&) const = default;
};

// What one camera sees in one frame.
//
// Opaque things are drawn first, then the shadows, then the rest by their order. Within one order, things that have
// a place in the scene (meshes, and triangles with a `center`) go from far to near, with the additive ones last;
// then come the triangles without one, in the sequence in which they were added, as widgets need.
class DrawList {
public:
    struct Item {
        DrawState state;  // with the material and the blend filled in
        std::optional<float> depth;
        int batch = 0;  // equal for items that may be drawn in any sequence and can share a draw call
        // Either a mesh, with its instance...
        const Mesh* mesh = nullptr;
        std::uint32_t instance = 0;
        bool isMirrored = false;
        // ...or a run of Indices().
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;

        bool SharesDrawCallWith(const Item& other) const;
    };

    struct Instance {
        Mat4 transform{1.0f};
        Color color;
        float emission = 0.0f;
    };

    // Empties the list for the next camera.
    void Begin(const Camera& camera);

    const Camera& GetCamera() const { return *_camera; }
    // The camera's place and axes in the world, for things that face it.
    Vec3 Eye() const { return _cameraPose[3]; }
    Vec3 Right() const { return _cameraPose[0]; }
    Vec3 Up() const { return _cameraPose[1]; }
    Vec3 Forward() const { return _cameraPose[2]; }
    // Whether any of that sphere may be in view.
    bool Sees(Vec3 center, float radius) const;

    // The indices count from the first of these vertices.
    void AddTriangles(const DrawState& state, std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                      std::optional<Vec3> center = {});
    // Four vertices a quad, in order around it.
    void AddQuads(const DrawState& state, std::span<const Vertex> vertices, std::optional<Vec3> center = {});
    // Dropped when it is out of view. The mesh must last until the frame has been drawn.
    void AddMesh(const DrawState& state, const Mesh& mesh, const Instance& instance);

    // For the renderer. Sort puts the items in drawing order.
    void Sort();
    std::span<const Item> Items() const { return _items; }
    std::span<const Vertex> Vertices() const { return _vertices; }
    std::span<const std::uint32_t> Indices() const { return _indices; }
    std::span<const Instance> Instances() const { return _instances; }

private:
    Item& AddItem(const DrawState& state, std::optional<Vec3> center);
    void NumberBatches();
    void AddRun(const DrawState& state, std::size_t firstIndex, std::optional<Vec3> center);

    const Camera* _camera = nullptr;
    Mat4 _cameraPose{1.0f};
    std::array<Vec4, 6> _frustum{};
    Ref<Material> _spriteMaterial;
    std::vector<Item> _items;
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Instance> _instances;
};

}  // namespace engine
