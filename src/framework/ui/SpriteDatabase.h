#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/ui/Sprite.h"

// A set of icons that code picks from by name, such as the pictures of the store's goods. A sprite goes by the
// last part of its path.
class SpriteDatabase : public engine::Asset {
public:
    static void Describe(engine::Fields<SpriteDatabase>& fields);

    // None when no sprite has the name; of two that have it, the later.
    engine::Sprite find(const std::string& name);
    void reset() { spriteDict_.reset(); }

private:
    std::vector<engine::Sprite> sprites;
    std::optional<std::map<std::string, engine::Sprite>> spriteDict_;
};
