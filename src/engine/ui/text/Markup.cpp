/*
 * Turns marked-up UTF-8 into characters with colors and decides where lines may break. ReadMarkup
 * tries an open tag, then a close tag, then a plain character, each taking its bytes off the front
 * of the text. Every round takes at least one byte, so broken input cannot stall it.
 */
#include "engine/ui/text/Markup.h"

#include <bit>

#include "engine/content/Content.h"
#include "engine/content/Fields.h"

namespace engine {

namespace {

constexpr std::string_view kOpenTag = "<color=";
constexpr std::string_view kCloseTag = "</color>";
constexpr char32_t kReplacement = U'\uFFFD';
// The space is listed too, so a run of spaces stays at the end of a line, where Paragraph trims
// it.
constexpr std::u32string_view kNeverFirst =
    U" ,.!?:;)%、。，．！？：；）」』】》〉”’…ー～・々ぁぃぅぇぉっゃゅょァィゥェォッャュョ";
constexpr std::u32string_view kNeverLast = U"(（「『【《〈“‘";

// The text must not be empty. The lead byte's leading ones give the length: E3 81 82 has three,
// and its bits 3, 1 and 2 join into U+3042.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;

    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not fit is left in place, so the next call reads it as a character of
        // its own.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character;
}

std::optional<Color> ColorNamed(std::string_view name) {
    if (name.starts_with('#')) return Color::FromHex(name);
    const Node* entry = content::Document("palette.yaml").Find(name);
    return entry ? std::optional(ReadAs<Color>(*entry)) : std::nullopt;
}

std::optional<Color> TakeOpenTag(std::string_view& text) {
    const std::size_t end = text.starts_with(kOpenTag) ? text.find('>') : std::string_view::npos;
    if (end == std::string_view::npos) return {};
    const std::optional<Color> color = ColorNamed(text.substr(kOpenTag.size(), end - kOpenTag.size()));
    // The tag is taken off only if its color is known; otherwise the text is untouched and is read
    // as plain characters.
    if (color) text.remove_prefix(end + 1);
    return color;
}

// Ideographs, kana and their punctuation. Korean has spaces, and breaks at them.
bool IsUnspaced(char32_t character) {
    // Korean syllables start at U+AC00, between the two ranges.
    return (character >= U'\u2E80' && character <= U'\u9FFF') || (character >= U'\uFF00' && character <= U'\uFF9F');
}

}  // namespace

std::vector<MarkedCharacter> ReadMarkup(std::string_view text) {
    std::vector<MarkedCharacter> characters;
    // The bottom entry stands for no color and is never popped. A close tag returns to the
    // enclosing color, and one without a partner stays text.
    std::vector<std::optional<Color>> colors{std::nullopt};
    while (!text.empty()) {
        if (const std::optional<Color> color = TakeOpenTag(text)) {
            colors.push_back(color);
        } else if (colors.size() > 1 && text.starts_with(kCloseTag)) {
            colors.pop_back();
            text.remove_prefix(kCloseTag.size());
        } else {
            characters.push_back({TakeCharacter(text), colors.back()});
        }
    }
    return characters;
}

bool MayBreakBetween(char32_t before, char32_t after) {
    // The forbidden pairs come first, as they overrule the free breaks around ideographs: no line
    // starts with "。", even after one.
    if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos) return false;
    return before == U' ' || before == U'-' || IsUnspaced(before) || IsUnspaced(after);
}

}  // namespace engine
