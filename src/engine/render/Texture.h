#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/core/Math.h"

namespace engine {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

// A picture that shaders sample, always with linear filtering. It reaches the graphics card when it is first drawn,
// so making one needs no graphics, and it keeps no pixels after that. The first row of pixels lies at v = 0; in a
// target that is the bottom row.
class Texture {
public:
    enum class Format {
        Rgba,       // four bytes a pixel
        Alpha,      // one byte a pixel, which samples as white with that alpha
        Target,     // no pixels of its own: cameras and image effects draw into it
        HdrTarget,  // the renderer's own: finer steps of colour, and next to no alpha
        Depth,      // the renderer's own
    };

    struct Options {
        Format format = Format::Rgba;
        bool repeats = false;
        bool hasMipmaps = false;
    };

    // Tightly packed rows for a rectangle of the texture.
    struct Change {
        Vec2i corner{};
        Vec2i size{};
        std::vector<std::uint8_t> pixels;
    };

    // Without pixels it starts out clear.
    static TexturePtr Create(Vec2i size, Options options, std::span<const std::uint8_t> pixels = {});
    static TexturePtr CreateTarget(Vec2i size) { return Create(size, {.format = Format::Target}); }

    // Replaces a rectangle with tightly packed rows. Throws when it does not fit.
    void Update(Vec2i corner, Vec2i size, std::span<const std::uint8_t> pixels);

    Vec2i Size() const { return _size; }
    const Options& GetOptions() const { return _options; }
    int BytesPerPixel() const;

    // For the renderer: the updates since it last asked, oldest first.
    std::vector<Change> TakeChanges();

private:
    Texture(Vec2i size, Options options);

    Vec2i _size;
    Options _options;
    std::vector<Change> _changes;
};

// A target that content can name, so that a camera and a widget may share it.
class RenderTarget : public Asset {
public:
    static constexpr std::string_view kFolder = "targets";
    static void Describe(Fields<RenderTarget>& fields);

    const TexturePtr& GetTexture() const { return _texture; }

private:
    void OnLoaded() override;

    Vec2i size{512};
    TexturePtr _texture;
};

}  // namespace engine
