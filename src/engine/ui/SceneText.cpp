/*
 * Draws text into the scene through a Paragraph that is kept between frames. Each Draw shapes the
 * words, fits them to the width and size, and then paints them; each step builds on the one
 * before.
 */
#include "engine/ui/SceneText.h"

#include "engine/content/Fields.h"
#include "engine/ui/draw/Painter.h"
#include "engine/ui/text/Paragraph.h"

namespace engine {

SceneText::SceneText() : _paragraph(std::make_unique<Paragraph>()) {}
// Defined here because the unique_ptr needs the complete Paragraph to delete it, and the header
// only declares that class.
SceneText::~SceneText() = default;

void SceneText::Describe(Fields<SceneText>& fields) {
    fields.Add("text", &SceneText::text)
        .Add("size", &SceneText::size)
        .Add("maxWidth", &SceneText::maxWidth)
        .Add("bold", &SceneText::bold)
        .Add("align", &SceneText::align)
        .Add("color", &SceneText::color);
}

void SceneText::Draw(DrawList& list) {
    Painter painter = Painter::InScene(list, Owner());
    if (!painter.CanPaint()) return;
    const bool wraps = maxWidth > 0.0f;
    _paragraph->Shape(text, bold, 0.0f);
    // Only the width can be limited; the height never is.
    _paragraph->Fit({{wraps ? maxWidth : Paragraph::kUnlimited, Paragraph::kUnlimited}, size, 1.0f, wraps});
    _paragraph->Paint(painter, Area(), align, color);
}

}  // namespace engine
