#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

struct MarkedCharacter {
    char32_t character = 0;
    std::optional<Color> color;  // none outside colour tags
};

// Decodes UTF-8 and takes out the colour tags. A tag that makes no sense stays as text, and a broken byte becomes
// the replacement character.
std::vector<MarkedCharacter> ReadMarkup(std::string_view text);

// Whether a line may end between two characters: after a space or a hyphen, and almost anywhere in Chinese and
// Japanese, which have no spaces.
bool MayBreakBetween(char32_t before, char32_t after);

}  // namespace engine
