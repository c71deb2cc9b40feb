#include "engine/ui/draw/Atlas.h"

#include <cstring>
#include <utility>

#include <SDL_surface.h>

#include "engine/render/Graphics.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

constexpr int kPadding = 2;
constexpr int kShelfStep = 8;
constexpr double kSecondsToKeepUnused = 20.0;  // long enough to leaf through the menu and back
constexpr double kSecondsBetweenSweeps = 1.0;  // so that a large sprite goes soon after its time is up

// Room for a few screens' worth of glyphs and icons, which grow with the window.
int PageSize() {
    constexpr int kTallestSmallWindow = 1280;
    return Graphics::WindowSize().y > kTallestSmallWindow ? 2048 : 1024;
}

bool IsLarge(const Bitmap& bitmap) {
    constexpr int kSidesPerPage = 5;
    return std::max(bitmap.size.x, bitmap.size.y) > PageSize() / kSidesPerPage;
}

// With a clear border in the colour of the edge, so that filtering blends in no dark fringe.
Bitmap Padded(const Bitmap& bitmap) {
    Bitmap padded{bitmap.size + 2 * kPadding, {}, {}};
    padded.pixels.reserve(static_cast<std::size_t>(padded.size.x) * padded.size.y);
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

    Bitmap bitmap{{rgba->w, rgba->h}, std::vector<Pixel>(static_cast<std::size_t>(rgba->w) * rgba->h), {}};
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row =
            static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(rgba->h - 1 - y) * rgba->pitch;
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
    auto found = _entries.find(key);
    if (found == _entries.end()) {
        const Bitmap bitmap = rasterise();
        const bool hasOwnTexture = IsLarge(bitmap);
        found = _entries.emplace(key, Entry{Add(bitmap, hasOwnTexture), hasOwnTexture}).first;
    }
    found->second.lastUse = Time::RealNow();
    return found->second.patch;
}

void Atlas::Run(Phase phase) {
    const double now = Time::RealNow();
    if (phase != Phase::FrameEnd || now < _nextSweep) return;
    _nextSweep = now + kSecondsBetweenSweeps;
    std::erase_if(_entries, [now](const auto& entry) {
        return entry.second.hasOwnTexture && now - entry.second.lastUse > kSecondsToKeepUnused;
    });
}

Patch Atlas::Add(const Bitmap& bitmap, bool hasOwnTexture) {
    if (bitmap.pixels.empty()) return {};
    const Bitmap padded = Padded(bitmap);
    const Vec2i place = hasOwnTexture ? Vec2i(0) : Reserve(padded.size);
    const TexturePtr texture = hasOwnTexture ? Texture::Create(padded.size, {}) : _page;
    texture->Update(place, padded.size, {padded.pixels.front().data(), padded.pixels.size() * sizeof(Bitmap::Pixel)});

    const Vec2 start = place + kPadding;
    const Vec2 whole = texture->Size();
    return {
        texture, {start / whole, (start + Vec2(bitmap.size)) / whole}, {bitmap.corner, bitmap.corner + bitmap.size}};
}

// Bitmaps of about one height stand side by side on a shelf.
Vec2i Atlas::Reserve(Vec2i size) {
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : _shelves) {
        if (shelf.height < height || shelf.height > 2 * height || shelf.free.x + size.x > _page->Size().x) continue;
        const Vec2i place = shelf.free;
        shelf.free.x += size.x;
        return place;
    }
    const auto top = [this] { return _shelves.empty() ? 0 : _shelves.back().free.y + _shelves.back().height; };
    if (!_page || top() + height > _page->Size().y) StartPage();
    const Vec2i place(0, top());
    _shelves.push_back({{size.x, place.y}, height});
    return place;
}

// A full page makes way for a new one, and what lies on the page before it is forgotten: whatever of that is still in
// use comes back on the new page. So no more than two pages are kept, and a frame that is being put together keeps
// an old one alive until it is drawn.
void Atlas::StartPage() {
    std::erase_if(_entries, [this](const auto& entry) {
        const TexturePtr& texture = entry.second.patch.texture;
        return texture && texture == _previousPage;
    });
    _previousPage = std::exchange(_page, Texture::Create(Vec2i(PageSize()), {}));
    _shelves.clear();
}

}  // namespace engine
