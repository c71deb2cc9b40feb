#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "engine/core/System.h"
#include "engine/render/Texture.h"
#include "engine/ui/Area.h"

struct SDL_Surface;

namespace engine {

// Pixels on their way into the atlas.
struct Bitmap {
    using Pixel = std::array<std::uint8_t, 4>;  // red, green, blue, straight alpha

    Vec2i size{};
    std::vector<Pixel> pixels;  // the bottom row first
    Vec2i corner{};             // for a glyph: from the pen to the bottom left corner

    // Takes over the surface and frees it. No surface gives an empty bitmap.
    static Bitmap From(SDL_Surface* surface);

    Pixel& At(Vec2i place) { return pixels[place.y * size.x + place.x]; }
    const Pixel& At(Vec2i place) const { return pixels[place.y * size.x + place.x]; }
    // Without the clear rows and columns around it.
    Bitmap Trimmed() const;
};

// One bitmap in the atlas. A ring of clear pixels surrounds it.
struct Patch {
    TexturePtr texture;  // none for an empty bitmap
    Area uv;
    Area pixels;  // the bitmap's own size and corner
};

// The texture that glyphs, sprites and the corners of boxes share, so that a whole screen is a few draw calls.
// Each is rasterised when it is first needed at a size. Large bitmaps would fill it in no time, so they get textures
// of their own, which go once they are out of use.
class Atlas : public System {
public:
    // No side of a bitmap may be longer.
    static constexpr int kLargestBitmap = 2000;

    enum class Kind { Glyph, Sprite, Box };

    struct Key {
        Kind kind;
        std::array<int, 3> numbers;

        auto operator<=>(const Key&) const = default;
    };

    // How large to rasterise something that covers this many pixels on screen. The answers come in steps, so that a
    // thing that grows needs few bitmaps; small things are oversampled, so that they are sharp between pixels too.
    static float RasterSize(float screenPixels);

    // The patch is good until the next call.
    const Patch& Find(const Key& key, const std::function<Bitmap()>& rasterise);

private:
    void Run(Phase phase) override;

    Patch Add(const Bitmap& bitmap, bool hasOwnTexture);
    Vec2i Reserve(Vec2i size);
    void StartPage();

    struct Shelf {
        Vec2i free;  // where the next bitmap goes
        int height;
    };

    struct Entry {
        Patch patch;
        bool hasOwnTexture = false;
        double lastUse = 0.0;  // real seconds
    };

    std::map<Key, Entry> _entries;
    TexturePtr _page;
    TexturePtr _previousPage;
    std::vector<Shelf> _shelves;
    double _nextSweep = 0.0;
};

}  // namespace engine
