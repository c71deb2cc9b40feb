#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

class StartPanel_StorePanel_Ball;

// A developer's way to the menus that nothing in the game opens. They all need the menu's scene, so it moves its row
// of buttons onto the UI, which outlives scenes, and loads that one.
class OldMenusGallery : public engine::Component {
public:
    static void Describe(engine::Fields<OldMenusGallery>& fields);

    void OpenPanel(const std::string& panelName);
    void OpenBallShop();

private:
    void OnStart() override;

    engine::Routine GoToMenu();
    void ClearScreen();

    engine::Template carousel;
    engine::Ref<StartPanel_StorePanel_Ball> ballShop;
};
