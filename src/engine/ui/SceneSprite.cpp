/*
 * Paints a sprite into the scene's draw list, in the object's own space and colour.
 */
#include "engine/ui/SceneSprite.h"

#include "engine/content/Fields.h"
#include "engine/ui/draw/Painter.h"
#include "engine/ui/draw/Sprites.h"

namespace engine {

void SceneSprite::Describe(Fields<SceneSprite>& fields) {
    fields.Add("sprite", &SceneSprite::sprite).Add("size", &SceneSprite::size).Add("color", &SceneSprite::color);
}

void SceneSprite::Draw(DrawList& list) {
    Painter painter = Painter::InScene(list, Owner());
    if (!sprite || !painter.CanPaint()) return;
    painter.SetColor(color);
    // Growing an empty area by half the size gives a square around the origin. A 2:1 sprite of
    // size 1 is fitted into it as 1 by 0.5.
    PaintSprite(painter, sprite, Area().Grown(size * 0.5f).Fitted(SpriteSize(sprite)));
}

}  // namespace engine
