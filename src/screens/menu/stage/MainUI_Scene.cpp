/*
 * Shows and hides the title's logo and words together, and opens the debugger of the ad mediation
 * SDK on request.
 */
#include "screens/menu/stage/MainUI_Scene.h"

#include "engine/content/Fields.h"
#include "engine/ui/SceneSprite.h"
#include "services/sdk/MediationSdk.h"

using namespace engine;

void MainUI_Scene::Describe(Fields<MainUI_Scene>& fields) {
    fields.Add("logo", &MainUI_Scene::logo)
        .Add("topToStartText", &MainUI_Scene::topToStartText)
        .Method("ShowAdDebugger", &MainUI_Scene::ShowAdDebugger);
}

// Both objects are used unchecked, so the scene has to supply the two of them.
void MainUI_Scene::SetShowLogo(bool isShown) {
    logo->SetActive(isShown);
    topToStartText->SetActive(isShown);
}

void MainUI_Scene::ShowAdDebugger() {
    MediationSdk::Current().ShowDebugger();
}

void logoSizeSet::Describe(Fields<logoSizeSet>& fields) {
    fields.Add("_spriteRenderer", &logoSizeSet::_spriteRenderer).Add("banhao", &logoSizeSet::banhao);
}
