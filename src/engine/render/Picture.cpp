/*
 * Reads single pixels from a bottom-up buffer of four bytes a pixel, and saves that buffer as a
 * PNG from the top row down, without its alpha.
 */
#include "engine/render/Picture.h"

#include <memory>
#include <stdexcept>

#include <SDL_image.h>

namespace engine {

namespace {

constexpr int kChannels = 4;

}  // namespace

Color Picture::At(Vec2i pixel) const {
    if (pixel != glm::clamp(pixel, Vec2i(0), size - 1)) throw std::out_of_range("that pixel is outside the picture");
    // In a picture 10 pixels wide, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    const std::uint8_t* bytes = &pixels.at((static_cast<std::size_t>(pixel.y) * size.x + pixel.x) * kChannels);
    return {bytes[0] / 255.0f, bytes[1] / 255.0f, bytes[2] / 255.0f, bytes[3] / 255.0f};
}

void Picture::SavePng(const std::string& path) const {
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 0, SDL_PIXELFORMAT_RGB24), &SDL_FreeSurface);
    const int pitch = size.x * kChannels;
    // Without a surface the loop is skipped, so that both kinds of failure end in the one throw
    // below.
    for (int row = 0; surface && row < size.y; ++row) {
        // Flips the rows: of 100, row 0 of the surface takes row 99 of the pixels.
        const std::uint8_t* from = &pixels[static_cast<std::size_t>(size.y - 1 - row) * pitch];
        // SDL may pad its rows, so the step is the surface's own pitch and not three bytes times
        // the width.
        std::uint8_t* to =
            static_cast<std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(row) * surface->pitch;
        SDL_ConvertPixels(size.x, 1, SDL_PIXELFORMAT_RGBA32, from, pitch, SDL_PIXELFORMAT_RGB24, to, surface->pitch);
    }
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        throw std::runtime_error("cannot write " + path + ": " + SDL_GetError());
    }
}

}  // namespace engine
