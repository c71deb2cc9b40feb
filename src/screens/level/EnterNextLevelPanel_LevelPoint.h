#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"

namespace engine {
class Image;
class Rect;
}  // namespace engine

// One level in the row that shows how far the player has come in a big level.
class EnterNextLevelPanel_LevelPoint : public engine::Component {
public:
    static void Describe(engine::Fields<EnterNextLevelPanel_LevelPoint>& fields);

    void Init(int cpid, int levelId);
    void OnSelect(bool isUseAnim);
    void OnUnSelect();
    engine::Ref<engine::Image> Icon() const { return _icon; }

private:
    engine::Ref<engine::Rect> _image;
    engine::Ref<engine::Image> _icon;
    engine::Sprite _light;   // reached
    engine::Sprite _light2;  // ahead, and reached on an earlier run
    engine::Sprite _dark;    // never reached
};
