/*
 * Lays out a UI subtree in three walks from the top down: Resize for the widths, Resize again for
 * the heights, and PlaceChildren once both are known. Children in a layout's line get their
 * lengths from ResizeLine and their places from LineUp; the others go by their parent's area
 * alone. Lengths that fit their content are measured from below on demand, as OwnLength, Measure
 * and MeasureLine call one another.
 */
#include "engine/ui/Arranger.h"

#include "engine/ui/Enabled.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

Area ParentArea(const Object& object) {
    return object.Parent() ? LocalAreaOf(*object.Parent()) : Area();
}

}  // namespace

void Arranger::Arrange(Object& object) {
    // Climbs until no layout lines the object up, so nested layouts are arranged from the
    // outermost: a changed length here can change the length of each layout around it.
    if (object.Parent() && RectInLine(object) && Enabled<Layout>(*object.Parent())) return Arrange(*object.Parent());

    const Area parentArea = ParentArea(object);
    for (const int axis : {0, 1}) Resize(object, axis, parentArea.Size()[axis]);
    if (Rect* rect = Enabled<Rect>(object)) rect->FollowAnchor(parentArea);
    PlaceChildren(object, LocalAreaOf(object));
}

// The child's rectangle, if a layout on its parent would place it.
Rect* Arranger::RectInLine(const Object& child) {
    // Measuring, resizing and placing a line all ask this, so they agree on which children are in
    // it.
    Rect* rect = child.IsActiveSelf() ? Enabled<Rect>(child) : nullptr;
    return rect && !rect->floating ? rect : nullptr;
}

// A layout goes before a text and a text before an image; an object with none of them fits to 0.
float Arranger::Measure(const Object& object, int axis) {
    if (const Layout* layout = Enabled<Layout>(object)) return MeasureLine(*layout, axis);
    if (const Text* text = Enabled<Text>(object)) return text->PreferredSize()[axis];
    if (const Image* image = Enabled<Image>(object)) return image->PreferredSize()[axis];
    return 0.0f;
}

// What the children and the padding take up; those that fill count as nothing, and a blank one leaves no gap.
float Arranger::MeasureLine(const Layout& layout, int axis) {
    const bool isAlong = axis == layout.Axis();
    float length = 0.0f;
    float gap = 0.0f;
    for (const Object* child : layout.Owner().ChildList()) {
        const Rect* rect = RectInLine(*child);
        if (!rect) continue;
        const float own = OwnLength(*rect, axis);
        if (own == 0.0f && rect->Fits(axis)) continue;
        const float taken = own + rect->margin.Total()[axis];
        // Along the line, children of 30 and 50 with a spacing of 10 make 90; across it they make
        // 50. The gap is 0 until a child has been counted, so none comes before the first.
        length = isAlong ? length + gap + taken : std::max(length, taken);
        gap = layout.spacing;
    }
    return length + layout.padding.Total()[axis];
}

float Arranger::OwnLength(const Rect& rect, int axis) {
    switch (rect.size.sizing[axis]) {
        case Rect::Sizing::Fixed: return rect.size.value[axis];
        case Rect::Sizing::Fit: return std::min(Measure(rect.Owner(), axis), rect.maxSize[axis]);
        case Rect::Sizing::Fill: break;
    }
    return 0.0f;
}

void Arranger::Resize(Object& object, int axis, float available) {
    if (Rect* rect = Enabled<Rect>(object)) {
        // A fixed length comes back as it was.
        rect->size.value[axis] = rect->Fills(axis) ? FillLength(*rect, axis, available) : OwnLength(*rect, axis);
    }
    ResizeChildren(object, axis);
}

void Arranger::ResizeChildren(Object& object, int axis) {
    if (object.ChildCount() == 0) return;
    const float length = LocalAreaOf(object).Size()[axis];
    const Layout* layout = Enabled<Layout>(object);
    if (layout) ResizeLine(*layout, axis, length);
    for (Object* child : object.ChildList()) {
        if (layout && RectInLine(*child)) {
            // ResizeLine has already set this child's length. Resize would work it out again from
            // the whole length and undo the sharing, so only what lies below the child is resized.
            ResizeChildren(*child, axis);
        } else if (child->IsActiveSelf()) {
            Resize(*child, axis, length);
        }
    }
}

// Children that fill share the room that is left. When there is too little, texts that fit their words give way.
void Arranger::ResizeLine(const Layout& layout, int axis, float length) {
    const auto givesWay = [axis](const Rect& rect) { return rect.Fits(axis) && Enabled<Text>(rect.Owner()); };
    float fillers = 0.0f;
    float textLength = 0.0f;
    for (const Object* child : layout.Owner().ChildList()) {
        Rect* rect = RectInLine(*child);
        if (!rect) continue;
        rect->size.value[axis] = OwnLength(*rect, axis);
        if (rect->Fills(axis)) ++fillers;
        if (givesWay(*rect)) textLength += rect->size.value[axis];
    }

    const bool isAlong = axis == layout.Axis();
    // Below 0 when the children do not fit along the line. Across it, each child has the whole
    // inner length to itself.
    const float spare = length - (isAlong ? MeasureLine(layout, axis) : layout.padding.Total()[axis]);
    for (const Object* child : layout.Owner().ChildList()) {
        Rect* rect = RectInLine(*child);
        if (!rect) continue;
        float& own = rect->size.value[axis];
        if (rect->Fills(axis)) {
            // MeasureLine has already counted this child's margin and FillLength takes it off once
            // more, so it is added back. With 100 to spare, two fillers get 50 each whatever their
            // margins, up to their maxSize.
            own = FillLength(*rect, axis, isAlong ? spare / fillers + rect->margin.Total()[axis] : spare);
        } else if (givesWay(*rect) && own > 0.0f) {
            // Texts shrink in proportion to their length: when 30 is missing, texts of 100 and 50
            // become 80 and 40. The upper bound keeps spare room from stretching them, and the
            // test for own > 0 keeps textLength from being 0 here.
            own = Clamp(isAlong ? own + spare * own / textLength : FillLength(*rect, axis, spare), 0.0f, own);
        }
    }
}

float Arranger::FillLength(const Rect& rect, int axis, float available) {
    return Clamp(available - rect.margin.Total()[axis], 0.0f, rect.maxSize[axis]);
}

void Arranger::PlaceChildren(Object& object, const Area& area) {
    for (Object* child : object.ChildList()) {
        if (!child->IsActiveSelf()) continue;
        Rect* rect = Enabled<Rect>(*child);
        if (rect) rect->FollowAnchor(area);
        PlaceChildren(*child, rect ? rect->LocalArea() : area);
    }
    // Comes after the children have followed their anchors, so for those in the line the layout
    // has the last word.
    if (const Layout* layout = Enabled<Layout>(object)) LineUp(*layout, layout->padding.Inside(area));
}

void Arranger::LineUp(const Layout& layout, const Area& area) {
    const int axis = layout.Axis();
    const auto slotOf = [](const Rect& rect) { return rect.Size() + rect.margin.Total(); };
    const auto stepOf = [&](const Rect& rect) {
        const bool isBlank = rect.Fits(axis) && rect.Size()[axis] == 0.0f;
        return isBlank ? 0.0f : slotOf(rect)[axis] + layout.spacing;
    };

    // Starts one spacing short because stepOf adds one after the last child too: for 30 and 50
    // with a spacing of 10, -10 + 40 + 60 is 90.
    float total = -layout.spacing;
    for (const Object* child : layout.Owner().ChildList()) {
        if (const Rect* rect = RectInLine(*child)) total += stepOf(*rect);
    }
    const float start = area.min[axis] + (area.Size()[axis] - total) * layout.align.share[axis];

    float used = 0.0f;
    for (const Object* child : layout.Owner().ChildList()) {
        Rect* rect = RectInLine(*child);
        if (!rect) continue;
        const Vec2 slot = slotOf(*rect);
        // Aligns the child's slot on both axes; the next line then replaces the part along the
        // line.
        Vec2 corner = area.min + (area.Size() - slot) * layout.align.share;
        // A row runs to the right, but a column runs down while y points up. In a column with a
        // total of 90 and a spacing of 10, a first child of 30 goes 60 above the start and a
        // second of 50 right at it.
        corner[axis] = start + (axis == 0 ? used : total - used - slot.y);
        rect->MoveTo(rect->margin.Inside({corner, corner + slot}).At(rect->pivot.share));
        used += stepOf(*rect);
    }
}

}  // namespace engine
