/*
 * Lays out and paints text in three steps that must run in order: Shape turns the string into
 * letters, Fit picks a font size and breaks lines, and Paint draws the stored block. Shape and Fit
 * return early when their input is unchanged. Widths and heights inside a Block are shares of the
 * font size, so Break needs no font size of its own; Measure uses it without touching the stored
 * layout.
 */
#include "engine/ui/text/Paragraph.h"

#include "engine/ui/draw/Atlas.h"
#include "engine/ui/draw/Painter.h"
#include "engine/ui/text/Markup.h"

namespace engine {

namespace {

// Shares of the font size.
constexpr float kLineHeight = 1.25f;
constexpr float kLeading = 0.25f;    // the part of a line's height that holds no ink
constexpr float kBaseline = 0.955f;  // below the line's top; puts capitals and digits in its middle
// Keeps rounding errors from wrapping or shrinking text whose room is exactly its measured size.
constexpr float kTolerance = 0.001f;

constexpr float kShrinkStep = 0.03f;
// Larger text stretches a glyph of this size.
constexpr int kLargestGlyph = 512;  // pixels

}  // namespace

void Paragraph::Shape(const std::string& text, bool bold, float tracking) {
    Fonts& fonts = GetSystem<Fonts>();
    if (text == _text && bold == _isBold && tracking == _tracking && fonts.Version() == _fontsVersion) return;
    _text = text;
    _isBold = bold;
    _tracking = tracking;
    _fontsVersion = fonts.Version();
    // Makes the next Fit lay out the new letters, even in the same room.
    _room.reset();

    _letters.clear();
    char32_t previous = U'\n';
    for (const auto& [character, color] : ReadMarkup(text)) {
        if (character < U' ' && character != U'\n') continue;
        // A line break needs no font: it has no advance, and Break removes it before painting.
        const Fonts::Glyph glyph = character == U'\n' ? Fonts::Glyph{0, character} : fonts.Find(character, bold);
        _letters.push_back({glyph, color, MayBreakBetween(previous, character)});
        previous = character;
    }
}

Vec2 Paragraph::Measure(float fontSize, float wrapWidth) const {
    return Break(wrapWidth / fontSize).Size() * fontSize;
}

void Paragraph::Fit(const Room& room) {
    if (_room == room) return;
    _room = room;
    // Tries 1, 0.97, 0.94 and so on. The last try is exactly the smallest share, which is kept
    // even if the text still overflows or a word is split.
    for (float share = 1.0f;; share = std::max(share - kShrinkStep, room.smallestShare)) {
        _fontSize = room.fontSize * share;
        _block = Break(room.wraps ? room.size.x / _fontSize : kUnlimited);
        // The last line's leading may stick out: two lines take 2.5 - 0.25 = 2.25 font sizes, so
        // size 20 fits a height of 45.
        const Vec2 excess = _block.Size() - Vec2(0.0f, kLeading) - room.size / _fontSize;
        _overflows = std::max(excess.x, excess.y) > kTolerance;
        if (!(_overflows || _block.splitsWord) || share <= room.smallestShare) return;
    }
}

void Paragraph::Paint(Painter& painter, const Area& area, Spot align, Color color) const {
    Fonts& fonts = GetSystem<Fonts>();
    Atlas& atlas = GetSystem<Atlas>();
    const int rasterSize = std::min(RoundToInt(Atlas::RasterSize(_fontSize * painter.Density())), kLargestGlyph);
    // Scales by the real raster size, so rounding or capping it does not change the size of the
    // text.
    const float unitsPerPixel = _fontSize / static_cast<float>(rasterSize);

    const float height = _block.Size().y * _fontSize;
    // Places the block's top, then steps down to the first baseline. In an area from 0 to 100, a
    // block 50 high with share 0.5 has its top at 50 + 25 = 75.
    Vec2 pen(0.0f, area.At(align.share).y + height * (1.0f - align.share.y) - kBaseline * _fontSize);
    for (const Line& line : _block.lines) {
        pen.x = area.At(align.share).x - line.width * _fontSize * align.share.x;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const Letter& letter = _letters[i];
            const Fonts::Glyph& glyph = letter.glyph;
            // Color is not in the key, so one white patch serves all colors.
            const Atlas::Key key{Atlas::Kind::Glyph, {glyph.face, static_cast<int>(glyph.character), rasterSize}};
            const Patch& patch = atlas.Find(key, [&] { return fonts.Rasterise(glyph, rasterSize); });
            // A tag's color replaces the given one but takes on its alpha, so tagged text fades
            // with the rest.
            painter.SetColor(letter.color ? letter.color->WithAlpha(letter.color->a * color.a) : color);
            painter.Stamp({pen + patch.pixels.min * unitsPerPixel, pen + patch.pixels.max * unitsPerPixel}, patch);
            pen.x += (glyph.advance + _tracking) * _fontSize;
        }
        pen.y -= kLineHeight * _fontSize;
    }
}

Vec2 Paragraph::Block::Size() const {
    float width = 0.0f;
    for (const Line& line : lines) width = std::max(width, line.width);
    return {width, static_cast<float>(lines.size()) * kLineHeight};
}

// Fills each line greedily and, on overflow, goes back to the last allowed break. With width 5 and
// letters of 1, "ab cdef" overflows at "e", ends the line before "c" and continues from there.
Paragraph::Block Paragraph::Break(float width) const {
    Block block;
    std::size_t begin = 0;
    std::size_t lastChance = 0;  // the latest letter that could start the next line
    float used = 0.0f;
    const auto endLine = [&](std::size_t end, std::size_t next) {
        block.lines.push_back(Trimmed(begin, end));
        begin = next;
        used = 0.0f;
        return next;
    };

    for (std::size_t i = 0; i < _letters.size();) {
        const Fonts::Glyph& glyph = _letters[i].glyph;
        if (_letters[i].mayStartLine) lastChance = i;
        if (glyph.character == U'\n') {
            // Text that ends in a line break gets an empty last line; empty text gets no lines.
            i = endLine(i, i + 1);
        } else if (i > begin && glyph.character != U' ' && used + glyph.advance > width + kTolerance) {
            // No break was possible since the line began, so the word is cut before this letter,
            // and Fit will try a smaller size.
            block.splitsWord |= lastChance <= begin;
            const std::size_t end = lastChance > begin ? lastChance : i;
            i = endLine(end, end);
        } else {
            used += glyph.advance + _tracking;
            ++i;
        }
    }
    if (!_letters.empty()) endLine(_letters.size(), _letters.size());
    return block;
}

// A line without the spaces at its end.
Paragraph::Line Paragraph::Trimmed(std::size_t begin, std::size_t end) const {
    while (end > begin && _letters[end - 1].glyph.character == U' ') --end;
    // Starts one tracking short, because the loop adds it after each letter and the last has none:
    // two letters of 0.5 with 0.1 between them make 1.1.
    Line line{begin, end, end > begin ? -_tracking : 0.0f};
    for (std::size_t i = begin; i < end; ++i) line.width += _letters[i].glyph.advance + _tracking;
    return line;
}

}  // namespace engine
