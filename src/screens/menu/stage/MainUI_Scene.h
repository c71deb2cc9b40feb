// The title that stands in the menu's scene.
#pragma once

#include "engine/ui/Sprite.h"
#include "framework/tools/SingletonObject.h"

namespace engine {
class SceneSprite;
}

// Holds the logo and the line of words below it.
class MainUI_Scene : public SingletonObject<MainUI_Scene> {
public:
    static void Describe(engine::Fields<MainUI_Scene>& fields);

    static engine::Ref<MainUI_Scene> Inst() { return Instance(); }

    void SetShowLogo(bool isShown);
    void ShowAdDebugger();

private:
    engine::Ref<engine::Object> logo;
    engine::Ref<engine::Object> topToStartText;
};

// Marks the logo. It has no behaviour: the logo keeps the size that the scene gives it.
class logoSizeSet : public engine::Component {
public:
    static void Describe(engine::Fields<logoSizeSet>& fields);

private:
    engine::Ref<engine::SceneSprite> _spriteRenderer;
    engine::Sprite banhao;  // the logo's picture, for a logo drawn as a sprite
};
