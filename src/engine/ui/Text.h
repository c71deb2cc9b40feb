#pragma once

#include <memory>
#include <string>

#include "engine/ui/Area.h"
#include "engine/ui/Visual.h"

namespace engine {

class Paragraph;

// Words in a rectangle of the UI. They shrink when they would not fit. "<color=#rrggbb>...</color>" colours a part;
// the colour may also be a name from the palette.
class Text final : public Visual {
public:
    Text();
    ~Text() override;

    static void Describe(Fields<Text>& fields);
    // Chooses between the regional forms of Chinese characters, by a locale's name: "ja", "ko", "zh_TW", "zh_CN".
    static void SetLanguage(const std::string& language);

    const std::string& GetText() const { return text; }
    void SetText(std::string value) { text = std::move(value); }
    float FontSize() const { return size; }
    void SetFontSize(float value) { size = value; }

    // What the text needs at its full size: the width without wrapping, and the height at the rectangle's width.
    Vec2 PreferredSize() const;
    // Whether it sticks out of its rectangle even when shrunk.
    bool Overflows() const;

private:
    void Validate() const override;
    void PaintIn(Painter& painter, const Area& area) const override;

    Paragraph& Shaped() const;
    const Paragraph& FittedTo(const Area& area) const;

    std::string text;
    float size = 44.0f;     // reference pixels
    float shrinkTo = 0.6f;  // the smallest share of `size` that it may take to fit
    bool bold = false;
    bool wrap = false;
    float tracking = 0.0f;  // extra room between letters, as a share of the size
    Spot align;
    std::unique_ptr<Paragraph> _paragraph;
};

}  // namespace engine
