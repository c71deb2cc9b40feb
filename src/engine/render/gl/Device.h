#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/gl/Resources.h"

namespace engine::gl {

// Where a picture goes: a texture, or else the window.
struct Surface {
    TexturePtr color;
    TexturePtr depth;

    Vec2i Size() const { return color ? color->Size() : Graphics::WindowSize(); }
};

// What holds for everything that one camera draws.
struct View {
    Mat4 viewProjection{1.0f};
    bool isMirrored = false;
    bool hasShadows = false;
    ShaderValues values;
};

// Turns draw lists and full-screen passes into OpenGL calls. It needs a current context for all its life.
class Device {
public:
    void Bind(const Surface& surface);
    // Also clears the depth; without a colour, only that.
    void Clear(std::optional<Color> color);
    // The list must have been sorted.
    void Draw(const DrawList& list, const View& view);
    // Covers the bound surface. False when the shader is broken.
    bool DrawScreen(const std::string& shader, int pass, const TexturePtr& source, const ShaderValues* values,
                    const View& view, Blend blend = Blend::Opaque);

    Picture Read(const Surface& surface);
    void WaitUntilDrawn() { glFinish(); }

    TexturePtr Temporary(Vec2i size, Texture::Format format = Texture::Format::Target) {
        return _resources.Temporary(size, format);
    }
    FrameStats EndFrame();

private:
    // Neighbours in a list that one call draws.
    struct Batch {
        const DrawList::Item* first = nullptr;
        std::size_t start = 0;  // in the instances or in the indices
        std::size_t count = 0;
    };

    void Upload(const DrawList& list);
    void DrawBatch(const Batch& batch, const View& view);
    void DrawShadows(std::span<const Batch> opaque, const View& view);
    void DrawInstances(const Batch& batch, const View& view);
    void DrawTriangles(const Batch& batch);
    void SetClip(const std::optional<ClipRect>& clip, const View& view) const;
    void Count(std::size_t indices);

    Resources _resources;
    VertexArray _screenArray;
    VertexArray _triangleArray;
    Buffer _vertexBuffer;
    Buffer _indexBuffer;
    Buffer _instanceBuffer;

    std::vector<Batch> _batches;
    std::vector<std::uint32_t> _indices;
    std::vector<DrawList::Instance> _instances;
    Vec2i _surfaceSize{1};
    FrameStats _stats;
};

}  // namespace engine::gl
