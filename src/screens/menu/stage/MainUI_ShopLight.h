#pragma once

#include "framework/tools/SingletonObject.h"

struct SceneLightSettingProfile;

// Switches the menu's lighting to the store's, and back to the chapter's.
class MainUI_ShopLight : public SingletonObject<MainUI_ShopLight> {
public:
    static void Describe(engine::Fields<MainUI_ShopLight>& fields);

    static engine::Ref<MainUI_ShopLight> Inst() { return Instance(); }

    void EnterShop();
    void ExitShop();
    // The look to come back to.
    void SetLevelProfile(engine::Ref<SceneLightSettingProfile> profile);

private:
    engine::Ref<SceneLightSettingProfile> lightSettingProfile;
    engine::Ref<SceneLightSettingProfile> levelSetting;
};
