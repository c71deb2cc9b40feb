#pragma once

#include <map>
#include <optional>

#include "engine/render/gl/GlObject.h"
#include "engine/render/gl/Program.h"
#include "engine/render/mesh/Mesh.h"

namespace engine::gl {

// The graphics card's copies of textures, meshes and shaders. Each is made when it is first drawn, and released once
// its original has gone.
class Resources {
public:
    Resources();

    // Null binds plain white.
    void BindTexture(int unit, const TexturePtr& texture);
    // Makes the texture what is drawn into and read from. The depth texture may be null.
    void BindFramebuffer(const TexturePtr& color, const TexturePtr& depth);
    // Binds the mesh's vertex array, with the attributes 0 to 3 set.
    void BindMesh(const Mesh& mesh);
    // Null for a broken shader, whose mistake is logged once.
    Program* FindProgram(const std::string& shader, Geometry geometry, int pass = 0);

    // A target that nobody else holds. Its contents are whatever was left in it.
    TexturePtr Temporary(Vec2i size, Texture::Format format);
    // Releases what is no longer used.
    void EndFrame();

private:
    struct CardTexture {
        TextureName name;
        std::optional<Framebuffer> framebuffer;
    };

    struct CardMesh {
        VertexArray array;
        Buffer vertices;
        Buffer indices;
    };

    struct TemporaryTarget {
        TexturePtr texture;
        int idleFrames = 0;
    };

    template <class Original, class Copy>
    using Copies = std::map<std::weak_ptr<Original>, Copy, std::owner_less<>>;

    CardTexture& Upload(const TexturePtr& texture);

    Copies<Texture, CardTexture> _textures;
    Copies<const MeshData, CardMesh> _meshes;
    std::map<std::tuple<std::string, Geometry, int>, std::unique_ptr<Program>, std::less<>> _programs;
    std::vector<TemporaryTarget> _temporaries;
    TexturePtr _white;
};

// Points an attribute of the bound vertex array at floats in the bound buffer. A divisor of 1 steps by instance.
void SetAttribute(GLuint location, int floats, std::size_t stride, std::size_t offset, GLuint divisor = 0);

template <class T>
void Fill(GLenum target, GLuint buffer, std::span<const T> items, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, items.size_bytes(), items.data(), usage);
}

}  // namespace engine::gl
