#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace engine {

// A frame that has been read back from the graphics card.
struct Picture {
    Vec2i size{};
    std::vector<std::uint8_t> pixels;  // red, green, blue and alpha; the bottom row first

    // Counted from the bottom left corner, like every screen point. Throws outside the picture.
    Color At(Vec2i pixel) const;
    // Throws when the file cannot be written.
    void SavePng(const std::string& path) const;
};

}  // namespace engine
