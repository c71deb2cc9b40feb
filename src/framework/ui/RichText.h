// Edits of UTF-8 text that leave its <color> tags alone.
#pragma once

#include <string>
#include <string_view>

// Covers the cased letters of the game's languages: western Latin and Cyrillic.
std::string ToUpperCase(std::string_view text);

// The text as far as it has been typed, `share` running from 0 to 1. A tag is never cut.
std::string TypedPart(std::string_view text, float share);
