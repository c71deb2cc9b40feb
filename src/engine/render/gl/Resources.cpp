/*
 * Mirrors textures, meshes and shader programs in OpenGL on demand. Binding a texture or
 * framebuffer goes through Upload, which creates the card's copy at first use and afterwards sends
 * only what has changed. The maps hold their originals weakly, so EndFrame can tell by an expired
 * key that a copy is to go, while programs stay as long as this object. A current OpenGL context
 * is needed from the constructor on.
 */
#include "engine/render/gl/Resources.h"

#include "engine/content/Node.h"
#include "engine/platform/Log.h"

namespace engine::gl {

namespace {

// Uploads use a unit that no shader does, so that they disturb nothing.
constexpr int kUploadUnit = 15;
// A target is dropped by the fourth EndFrame since it was last handed out, when its count of 4
// exceeds this.
constexpr int kFramesToKeepIdleTargets = 3;

struct PixelLayout {
    GLint internalFormat;
    GLenum format;
    GLenum type;
};

PixelLayout LayoutOf(Texture::Format format) {
    switch (format) {
        case Texture::Format::Alpha: return {GL_R8, GL_RED, GL_UNSIGNED_BYTE};
        case Texture::Format::HdrTarget: return {GL_RGB10_A2, GL_RGBA, GL_UNSIGNED_INT_2_10_10_10_REV};
        case Texture::Format::Depth: return {GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL, GL_UNSIGNED_INT_24_8};
        default: return {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE};
    }
}

// Gives the bound texture its size and its way of being sampled.
void Allocate(const Texture& texture) {
    const Texture::Options& options = texture.GetOptions();
    const PixelLayout layout = LayoutOf(options.format);
    glTexImage2D(GL_TEXTURE_2D, 0, layout.internalFormat, texture.Size().x, texture.Size().y, 0, layout.format,
                 layout.type, nullptr);

    const GLint filter = options.format == Texture::Format::Depth ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, options.hasMipmaps ? GL_LINEAR_MIPMAP_LINEAR : filter);
    for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, wrap, options.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    if (options.format != Texture::Format::Alpha) return;
    // The single byte is stored as red. Colour reads as 1 and alpha as that byte, so 128 is
    // sampled as about (1, 1, 1, 0.5).
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B}) {
        glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
}

// Into the bound texture.
void Send(const Texture& texture, Vec2i corner, Vec2i size, std::span<const std::uint8_t> pixels) {
    const PixelLayout layout = LayoutOf(texture.GetOptions().format);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y, layout.format, layout.type, pixels.data());
}

// Storage made without data has undefined contents. One row of zeros is sent for each line, which
// saves a buffer of the whole picture's size.
void SendClearRows(const Texture& texture) {
    const Vec2i size = texture.Size();
    const std::vector<std::uint8_t> row(static_cast<std::size_t>(size.x) * texture.BytesPerPixel());
    for (int y = 0; y < size.y && !row.empty(); ++y) Send(texture, {0, y}, {size.x, 1}, row);
}

}  // namespace

void SetAttribute(GLuint location, int floats, std::size_t stride, std::size_t offset, GLuint divisor) {
    glEnableVertexAttribArray(location);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes an offset into the bound buffer as a pointer
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
    glVertexAttribDivisor(location, divisor);
}

Resources::Resources() {
    constexpr std::uint8_t kWhitePixel[] = {255, 255, 255, 255};
    _white = Texture::Create({1, 1}, {}, kWhitePixel);
    // Rows are sent without padding. At OpenGL's usual alignment of 4, an Alpha row 3 pixels wide
    // would be read as 4 bytes and the picture would slant.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

Resources::CardTexture& Resources::Upload(const TexturePtr& texture) {
    const auto [entry, isNew] = _textures.try_emplace(texture);
    const std::vector<Texture::Change> changes = texture->TakeChanges();
    if (!isNew && changes.empty()) return entry->second;

    glActiveTexture(GL_TEXTURE0 + kUploadUnit);
    glBindTexture(GL_TEXTURE_2D, entry->second.name);
    if (isNew) {
        Allocate(*texture);
        // A first change as large as the texture fills it anyway, so clearing can be left out.
        if (changes.empty() || changes.front().size != texture->Size()) SendClearRows(*texture);
    }
    for (const auto& [corner, size, pixels] : changes) Send(*texture, corner, size, pixels);
    // The smaller levels are made from the first, so they have to follow every upload.
    if (texture->GetOptions().hasMipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    return entry->second;
}

void Resources::BindTexture(int unit, const TexturePtr& texture) {
    // Upload may switch the active unit, so the unit asked for is chosen after it.
    const GLuint name = Upload(texture ? texture : _white).name;
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, name);
}

void Resources::BindFramebuffer(const TexturePtr& color, const TexturePtr& depth) {
    const GLuint depthName = depth ? GLuint{Upload(depth).name} : 0;
    CardTexture& card = Upload(color);
    if (!card.framebuffer) card.framebuffer.emplace();
    glBindFramebuffer(GL_FRAMEBUFFER, *card.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, card.name, 0);
    // Name 0 detaches the depth texture that an earlier call may have left on this framebuffer.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D, depthName, 0);
}

void Resources::BindMesh(const Mesh& mesh) {
    const auto [entry, isNew] = _meshes.try_emplace(mesh.Data());
    const CardMesh& card = entry->second;
    // The array has to be bound before the buffers are filled: it records the index buffer and the
    // attributes, so later calls need nothing but this bind.
    glBindVertexArray(card.array);
    if (!isNew) return;

    Fill<MeshVertex>(GL_ARRAY_BUFFER, card.vertices, mesh.Data()->vertices, GL_STATIC_DRAW);
    Fill<std::uint32_t>(GL_ELEMENT_ARRAY_BUFFER, card.indices, mesh.Data()->indices, GL_STATIC_DRAW);
    SetAttribute(0, 3, sizeof(MeshVertex), offsetof(MeshVertex, position));
    SetAttribute(1, 3, sizeof(MeshVertex), offsetof(MeshVertex, normal));
    SetAttribute(2, 2, sizeof(MeshVertex), offsetof(MeshVertex, uv));
    SetAttribute(3, 1, sizeof(MeshVertex), offsetof(MeshVertex, edge));
}

Program* Resources::FindProgram(const std::string& shader, Geometry geometry, int pass) {
    const auto known = _programs.find(std::tie(shader, geometry, pass));
    if (known != _programs.end()) return known->second.get();

    // The entry is made before compiling. If that fails it stays null, and later calls find it
    // above without trying or logging again.
    std::unique_ptr<Program>& program = _programs[{shader, geometry, pass}];
    try {
        program = std::make_unique<Program>(shader, geometry, pass);
    } catch (const ContentError& mistake) {
        Log::Error("{}", mistake.what());
    }
    return program.get();
}

TexturePtr Resources::Temporary(Vec2i size, Texture::Format format) {
    size = glm::max(size, Vec2i(1));
    for (auto& [texture, idleFrames] : _temporaries) {
        // A count of 1 means that only the list holds the texture; the caller's copy keeps it from
        // being given out twice.
        if (texture.use_count() > 1 || texture->Size() != size || texture->GetOptions().format != format) continue;
        idleFrames = 0;
        return texture;
    }
    return _temporaries.emplace_back(TemporaryTarget{Texture::Create(size, {.format = format})}).texture;
}

void Resources::EndFrame() {
    for (TemporaryTarget& target : _temporaries) ++target.idleFrames;
    // The count also rises for a target that is still held. It leaves the list then, but lives on
    // through its holder's pointer. Doing this before the maps are searched lets the card's copies
    // of released targets go in the same frame.
    std::erase_if(_temporaries, [](const auto& target) { return target.idleFrames > kFramesToKeepIdleTargets; });

    const auto isOrphan = [](const auto& copy) { return copy.first.expired(); };
    std::erase_if(_textures, isOrphan);
    std::erase_if(_meshes, isOrphan);
}

}  // namespace engine::gl
