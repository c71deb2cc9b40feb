/*
 * Shapes, fits and paints words through one Paragraph that the text owns. The setters only store
 * values: Shaped passes the current text, weight and tracking on before each use, and FittedTo
 * then adds the size and wrapping for an area. Measuring, overflow checks and painting all begin
 * with these two, so none of them relies on an earlier call.
 */
#include "engine/ui/Text.h"

#include "engine/content/Fields.h"
#include "engine/ui/Rect.h"
#include "engine/ui/text/Fonts.h"
#include "engine/ui/text/Paragraph.h"

namespace engine {

// The header only declares Paragraph, so the constructor and destructor stand here, where the type
// that unique_ptr must delete is complete.
Text::Text() : _paragraph(std::make_unique<Paragraph>()) {}
Text::~Text() = default;

void Text::Describe(Fields<Text>& fields) {
    fields.Inherit<Visual>()
        .Add("text", &Text::text)
        .Add("size", &Text::size)
        .Add("shrinkTo", &Text::shrinkTo)
        .Add("bold", &Text::bold)
        .Add("wrap", &Text::wrap)
        .Add("tracking", &Text::tracking)
        .Add("align", &Text::align);
}

void Text::Validate() const {
    if (size <= 0.0f) throw std::invalid_argument("a text's size must be above 0");
    if (shrinkTo <= 0.0f || shrinkTo > 1.0f) throw std::invalid_argument("shrinkTo must be above 0 and at most 1");
}

void Text::SetLanguage(const std::string& language) {
    GetSystem<Fonts>().SetLanguage(language);
}

Vec2 Text::PreferredSize() const {
    const Paragraph& paragraph = Shaped();
    const float width = wrap ? LocalAreaOf(Owner()).Size().x : Paragraph::kUnlimited;
    return {paragraph.Measure(size, Paragraph::kUnlimited).x, paragraph.Measure(size, width).y};
}

bool Text::Overflows() const {
    return FittedTo(LocalAreaOf(Owner())).Overflows();
}

void Text::PaintIn(Painter& painter, const Area& area) const {
    FittedTo(area).Paint(painter, area, align, GetColor());
}

Paragraph& Text::Shaped() const {
    _paragraph->Shape(text, bold, tracking);
    return *_paragraph;
}

const Paragraph& Text::FittedTo(const Area& area) const {
    Shaped().Fit({area.Size(), size, shrinkTo, wrap});
    return *_paragraph;
}

}  // namespace engine
