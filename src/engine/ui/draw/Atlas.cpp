#include "engine/ui/draw/Atlas.h"

#include <cstring>

#include <SDL_surface.h>

namespace engine {

namespace {

constexpr int kPageSize = 2048;
constexpr int kMostPages = 4;
constexpr int kPadding = 2;
constexpr int kShelfStep = 8;

// With a clear border in the colour of the edge, so that filtering blends in no dark fringe.
Bitmap Padded(const Bitmap& bitmap) {
    Bitmap padded{bitmap.size + 2 * kPadding, {}, {}};
    padded.pixels.reserve(padded.size.x * padded.size.y);
    for (int y = -kPadding; y < bitmap.size.y + kPadding; ++y) {
        for (int x = -kPadding; x < bitmap.size.x + kPadding; ++x) {
            const Vec2i nearest = glm::clamp(Vec2i(x, y), Vec2i(0), bitmap.size - 1);
            Bitmap::Pixel& pixel = padded.pixels.emplace_back(bitmap.At(nearest));
            if (nearest != Vec2i(x, y)) pixel[3] = 0;
        }
    }
    return padded;
}

}  // namespace

Bitmap Bitmap::From(SDL_Surface* surface) {
    using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    const Surface original(surface, SDL_FreeSurface);
    const Surface rgba(surface ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                       SDL_FreeSurface);
    if (!rgba || rgba->w == 0) return {};

    Bitmap bitmap{{rgba->w, rgba->h}, std::vector<Pixel>(rgba->w * rgba->h), {}};
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + (rgba->h - 1 - y) * rgba->pitch;
        std::memcpy(&bitmap.At({0, y}), row, rgba->w * sizeof(Pixel));
    }
    return bitmap;
}

Bitmap Bitmap::Trimmed() const {
    Vec2i low = size;
    Vec2i high(0);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            if (At({x, y})[3] == 0) continue;
            low = glm::min(low, Vec2i(x, y));
            high = glm::max(high, Vec2i(x + 1, y + 1));
        }
    }
    Bitmap trimmed{glm::max(high - low, 0), {}, corner + low};
    for (int y = low.y; y < high.y; ++y) {
        for (int x = low.x; x < high.x; ++x) trimmed.pixels.push_back(At({x, y}));
    }
    return trimmed;
}

float Atlas::RasterSize(float screenPixels) {
    constexpr float kStepsPerDoubling = 3.0f;
    constexpr float kOversampling = 1.55f;  // with a step on top, just below 2: beyond that filtering skips pixels
    constexpr float kLargestOversampled = 200.0f;
    const float wanted = std::max(screenPixels, 1.0f) * (screenPixels < kLargestOversampled ? kOversampling : 1.0f);
    return std::exp2(std::ceil(std::log2(wanted) * kStepsPerDoubling) / kStepsPerDoubling);
}

const Patch& Atlas::Find(const Key& key, const std::function<Bitmap()>& rasterise) {
    if (const auto found = _patches.find(key); found != _patches.end()) return found->second;
    Patch patch = Add(rasterise());
    return _patches[key] = std::move(patch);
}

Patch Atlas::Add(const Bitmap& bitmap) {
    if (bitmap.pixels.empty()) return {};
    const Bitmap padded = Padded(bitmap);
    const Vec2i place = Reserve(padded.size);
    _page->Update(place, padded.size, {padded.pixels.front().data(), padded.pixels.size() * sizeof(Bitmap::Pixel)});

    const Vec2 start = place + kPadding;
    return {_page,
            {start / float{kPageSize}, (start + Vec2(bitmap.size)) / float{kPageSize}},
            {bitmap.corner, bitmap.corner + bitmap.size}};
}

// Bitmaps of about one height stand side by side on a shelf.
Vec2i Atlas::Reserve(Vec2i size) {
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : _shelves) {
        if (shelf.height < height || shelf.height > 2 * height || shelf.free.x + size.x > kPageSize) continue;
        const Vec2i place = shelf.free;
        shelf.free.x += size.x;
        return place;
    }
    const auto top = [this] { return _shelves.empty() ? 0 : _shelves.back().free.y + _shelves.back().height; };
    if (!_page || top() + height > kPageSize) StartPage();
    const Vec2i place(0, top());
    _shelves.push_back({{size.x, place.y}, height});
    return place;
}

// Now and then everything is forgotten, and what is still in use comes back. A frame that is being put together
// keeps the old pages alive.
void Atlas::StartPage() {
    if (_pageCount++ % kMostPages == 0) _patches.clear();
    _page = Texture::Create(Vec2i(kPageSize), {});
    _shelves.clear();
}

}  // namespace engine
