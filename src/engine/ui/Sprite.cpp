/*
 * Keeps a sprite's path and refuses one whose file cannot be located, though Read takes null or
 * empty text as no sprite.
 */
#include "engine/ui/Sprite.h"

#include "engine/content/Content.h"

namespace engine {

Sprite::Sprite(std::string path) : _path(std::move(path)) {
    if (!content::Locate(File())) throw ContentError("there is no sprite \"" + _path + "\"");
}

void Sprite::Read(const Node& node) {
    _path = node.IsNull() ? "" : node.Text();
    if (*this && !content::Locate(File())) node.Fail("there is no sprite \"" + _path + "\"");
}

}  // namespace engine
