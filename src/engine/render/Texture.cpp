/*
 * Queues copies of pixel updates until the renderer takes them, so textures can be made and
 * changed before any graphics exist. Create sends its first pixels through Update, and a
 * RenderTarget makes its texture once its size has been loaded.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <utility>

#include "engine/content/Fields.h"

namespace engine {

Texture::Texture(Vec2i size, Options options) : _size(glm::max(size, Vec2i(1))), _options(options) {}

TexturePtr Texture::Create(Vec2i size, Options options, std::span<const std::uint8_t> pixels) {
    // The constructor is private, which rules out make_shared.
    TexturePtr texture(new Texture(size, options));
    if (!pixels.empty()) texture->Update({0, 0}, size, pixels);
    return texture;
}

int Texture::BytesPerPixel() const {
    // Zero for the formats without pixels of their own, so Update refuses any bytes for them.
    return _options.format == Format::Rgba ? 4 : _options.format == Format::Alpha ? 1 : 0;
}

void Texture::Update(Vec2i corner, Vec2i size, std::span<const std::uint8_t> pixels) {
    const Vec2i end = corner + size;
    // A 4 by 2 rectangle in Rgba has rows of 16 bytes and needs exactly 32.
    const std::size_t rowBytes = static_cast<std::size_t>(size.x) * BytesPerPixel();
    const bool isInside = std::min({corner.x, corner.y, size.x, size.y}) >= 0 && end.x <= _size.x && end.y <= _size.y;
    if (!isInside || pixels.size() != rowBytes * size.y)
        throw std::invalid_argument("the pixels do not fit the texture");
    if (pixels.empty()) return;

    // A rectangle of the full size that fits must start at (0, 0), so it covers everything still
    // queued and the older changes can go.
    if (size == _size) _changes.clear();
    _changes.push_back({corner, size, {pixels.begin(), pixels.end()}});
}

std::vector<Texture::Change> Texture::TakeChanges() {
    // Leaves the queue empty, so each change is handed out once.
    return std::exchange(_changes, {});
}

void RenderTarget::Describe(Fields<RenderTarget>& fields) {
    fields.Add("size", &RenderTarget::size);
}

void RenderTarget::OnLoaded() {
    if (size.x < 1 || size.y < 1) throw std::invalid_argument("a target needs a size of at least one pixel");
    _texture = Texture::CreateTarget(size);
}

}  // namespace engine
