// Rounded rectangles of any size, with no sprite: one corner is worked out into the atlas, then mirrored and stretched.
#pragma once

#include "engine/ui/Area.h"

namespace engine {

class Painter;

struct BoxShape {
    float radius = 0.0f;
    float wall = 0.0f;      // above 0, the box is hollow
    float softness = 0.0f;  // how far the edge is blurred to each side
};

void PaintBox(Painter& painter, const Area& area, BoxShape shape);

}  // namespace engine
