/*
 * Passes one of two stored light profiles to the lighting manager, on entering and on leaving the
 * store.
 */
#include "screens/menu/stage/MainUI_ShopLight.h"

#include "engine/content/Fields.h"
#include "level/lighting/SceneLightingManager.h"

using namespace engine;

void MainUI_ShopLight::Describe(Fields<MainUI_ShopLight>& fields) {
    fields.Add("lightSettingProfile", &MainUI_ShopLight::lightSettingProfile)
        .Add("levelSetting", &MainUI_ShopLight::levelSetting);
}

void MainUI_ShopLight::EnterShop() {
    SceneLightingManager::Instance()->TransTo(lightSettingProfile);
}

void MainUI_ShopLight::ExitShop() {
    SceneLightingManager::Instance()->TransTo(levelSetting);
}

// Only stores the profile. The lights do not change until ExitShop asks for it.
void MainUI_ShopLight::SetLevelProfile(Ref<SceneLightSettingProfile> profile) {
    levelSetting = profile;
}
