/*
 * Finds sprites through a map by name that the first lookup builds; later changes to the list stay
 * unseen until reset drops the map.
 */
#include "framework/ui/SpriteDatabase.h"

#include "engine/content/Fields.h"

using namespace engine;

void SpriteDatabase::Describe(Fields<SpriteDatabase>& fields) {
    fields.Add("sprites", &SpriteDatabase::sprites);
}

Sprite SpriteDatabase::find(const std::string& name) {
    if (!spriteDict_) {
        spriteDict_.emplace();
        for (const Sprite& sprite : sprites) (*spriteDict_)[sprite.Name()] = sprite;
    }
    const auto found = spriteDict_->find(name);
    return found != spriteDict_->end() ? found->second : Sprite();
}
