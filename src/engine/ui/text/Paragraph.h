#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/ui/Area.h"
#include "engine/ui/text/Fonts.h"

namespace engine {

class Painter;

// A text as glyphs in lines. Shape and Fit may be called every frame: they work only when something has changed.
class Paragraph {
public:
    static constexpr float kUnlimited = 1e9f;

    struct Room {
        Vec2 size{};
        float fontSize = 0.0f;
        float smallestShare = 1.0f;  // of the font size
        bool wraps = false;

        bool operator==(const Room&) const = default;
    };

    // `tracking` is extra room between letters, as a share of the font size.
    void Shape(const std::string& text, bool bold, float tracking);
    Vec2 Measure(float fontSize, float wrapWidth) const;

    // Finds the largest size at which the text fits, splitting no word if it can.
    void Fit(const Room& room);
    bool Overflows() const { return _overflows; }
    void Paint(Painter& painter, const Area& area, Spot align, Color color) const;

private:
    // Lengths in these are shares of the font size.
    struct Letter {
        Fonts::Glyph glyph;
        std::optional<Color> color;
        bool mayStartLine = false;
    };

    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0.0f;
    };

    struct Block {
        std::vector<Line> lines;
        bool splitsWord = false;

        Vec2 Size() const;
    };

    Block Break(float width) const;
    Line Trimmed(std::size_t begin, std::size_t end) const;

    std::string _text;
    bool _isBold = false;
    float _tracking = 0.0f;
    int _fontsVersion = 0;
    std::vector<Letter> _letters;

    std::optional<Room> _room;
    Block _block;
    float _fontSize = 0.0f;
    bool _overflows = false;
};

}  // namespace engine
