// Drawing SVG sprites at the size they have on screen.
#pragma once

#include "engine/ui/Area.h"
#include "engine/ui/Sprite.h"

namespace engine {

class Painter;

// The size that the drawing gives itself. Throws a ContentError for a file that is no SVG.
Vec2 SpriteSize(const Sprite& sprite);

// Stretches the sprite over the area, except for a border of `slice` of its own units, which keeps that size.
void PaintSprite(Painter& painter, const Sprite& sprite, const Area& area, float slice = 0.0f);

}  // namespace engine
