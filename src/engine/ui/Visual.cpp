/*
 * Does the painting that visuals share: Paint skips a fully transparent one, then gives the
 * painter material, frame and colour before PaintIn, so that overrides find them already set.
 */
#include "engine/ui/Visual.h"

#include "engine/content/Fields.h"
#include "engine/ui/Rect.h"
#include "engine/ui/draw/Painter.h"

namespace engine {

void Visual::Describe(Fields<Visual>& fields) {
    fields.Add("color", &Visual::color).Add("material", &Visual::material).Add("values", &Visual::values);
}

void Visual::Paint(Painter& painter) const {
    const Area area = LocalAreaOf(Owner());
    if (color.a <= 0.0f || !painter.CanPaint()) return;
    painter.SetMaterial(material.Get(), values.IsEmpty() ? nullptr : &values);
    painter.SetFrame(area);
    painter.SetColor(color);
    PaintIn(painter, area);
}

}  // namespace engine
