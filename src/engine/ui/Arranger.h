#pragma once

#include "engine/ui/Rect.h"

namespace engine {

class Layout;

// Works out the sizes and places of UI objects: first every width, then every height (a wrapped text's depends on its
// width), then the positions. It keeps nothing between calls, so there is nothing to mark as out of date.
class Arranger {
public:
    // The object and all below it; also its siblings, when a Layout ties their places together.
    static void Arrange(Object& object);

private:
    static Rect* RectInLine(const Object& child);
    static float Measure(const Object& object, int axis);
    static float MeasureLine(const Layout& layout, int axis);
    static float OwnLength(const Rect& rect, int axis);
    static float FillLength(const Rect& rect, int axis, float available);
    static void Resize(Object& object, int axis, float available);
    static void ResizeChildren(Object& object, int axis);
    static void ResizeLine(const Layout& layout, int axis, float length);
    static void PlaceChildren(Object& object, const Area& area);
    static void LineUp(const Layout& layout, const Area& area);
};

}  // namespace engine
