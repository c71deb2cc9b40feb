/*
 * Moves itself under the UI's tips root, waits until no transition panel is up and loads the
 * menu's scene. After that, both ways of opening a menu start with ClearScreen, so that panels,
 * ball shop and trail preview are put away before the next one shows.
 */
#include "screens/legacy/OldMenusGallery.h"

#include "engine/content/Fields.h"
#include "engine/scene/Scene.h"
#include "framework/App.h"
#include "framework/scene/SceneManager.h"
#include "framework/ui/UIManager.h"
#include "screens/menu/stage/MainSceneCamera.h"
#include "screens/menu/stage/MainUI_ShopLight.h"
#include "screens/store/MainUI_Trail.h"
#include "screens/store/StartPanel_StorePanel.h"
#include "screens/store/carousel/RoleSlide.h"
#include "screens/store/carousel/StartPanel_StorePanel_Ball.h"

using namespace engine;
using namespace Vexa;

void OldMenusGallery::Describe(Fields<OldMenusGallery>& fields) {
    fields.Add("carousel", &OldMenusGallery::carousel)
        .Add("ballShop", &OldMenusGallery::ballShop)
        .Method("OpenPanel", &OldMenusGallery::OpenPanel)
        .Method("OpenBallShop", &OldMenusGallery::OpenBallShop);
}

void OldMenusGallery::OnStart() {
    Owner().SetParent(App::UI().GetRoot(UIManager::Tips), Keep::LocalPose);
    StartRoutine(GoToMenu());
}

Routine OldMenusGallery::GoToMenu() {
    while (App::UI().HasTransitionPanel()) co_await NextFrame();
    App::Scene().LoadMain({}, {}, {}, SceneManager::kLoadPanel);
}

// The trail preview, the light and the camera are reached through their instances, so the menu's
// scene must be loaded before this runs.
void OldMenusGallery::ClearScreen() {
    App::UI().HideAllPanel(true);
    // The shop is hidden through its own method while it still runs; switching its object off
    // comes second.
    if (ballShop->IsRunning()) ballShop->HidePanel();
    ballShop->Owner().SetActive(false);
    MainUI_Trail::Inst()->Hide();
    MainUI_ShopLight::Inst()->EnterShop();
    MainSceneCamera::Inst()->Move(StartPanel_StorePanel::kRigPosition + StartPanel_StorePanel::kCameraOffset, 0.0f);
}

void OldMenusGallery::OpenPanel(const std::string& panelName) {
    ClearScreen();
    App::UI().ShowPanel(panelName);
}

void OldMenusGallery::OpenBallShop() {
    ClearScreen();
    // A carousel that already exists is used again, or a second one would hang under the camera.
    if (!RoleSlide::Init()) Instantiate(carousel, {.parent = MainSceneCamera::Inst()->CameraTransform()});
    ballShop->Owner().SetActive(true);
    ballShop->ShowPanel();
}
