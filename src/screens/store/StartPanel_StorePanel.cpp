/*
 * Lends the menu's camera to the store page and refills the one list of goods as its tabs change.
 * Showing the page moves the rig and stores the camera's local position; hiding it sends the rig
 * home and puts that position back. The two calls must alternate, since a second show in a row
 * would store the preview's own offset as the position to return to.
 */
#include "screens/store/StartPanel_StorePanel.h"

#include "engine/content/Fields.h"
#include "engine/ui/Toggle.h"
#include "screens/menu/stage/MainSceneCamera.h"
#include "screens/store/StartPanel_StorePanel_Trail.h"

using namespace engine;
using Vexa::Data::ItemType;

void StartPanel_StorePanel::Describe(Fields<StartPanel_StorePanel>& fields) {
    fields.Inherit<StartPanel_ChildPanel>()
        .Add("ballToggle", &StartPanel_StorePanel::ballToggle)
        .Add("trailPanel", &StartPanel_StorePanel::trailPanel)
        .Add("goodsInfoGo", &StartPanel_StorePanel::goodsInfoGo)
        .Method("OnBallToggle", &StartPanel_StorePanel::OnBallToggle)
        .Method("OnTrailToggle", &StartPanel_StorePanel::OnTrailToggle);
}

void StartPanel_StorePanel::OnCreate() {
    ballToggle->SetOn(true);
}

void StartPanel_StorePanel::ShowPanel() {
    StartPanel_ChildPanel::ShowPanel();
    MainSceneCamera& rig = *MainSceneCamera::Inst();
    rig.Move(kRigPosition, 0.0f);
    cameraPos = rig.CameraTransform().LocalPosition();
    rig.CameraTransform().SetLocalPosition(kCameraOffset);
}

void StartPanel_StorePanel::HidePanel() {
    MainSceneCamera& rig = *MainSceneCamera::Inst();
    rig.CameraTransform().SetLocalPosition(cameraPos);
    rig.Move(MainSceneCamera::kHomePosition, 0.0f);
    StartPanel_ChildPanel::HidePanel();
}

void StartPanel_StorePanel::OnBallToggle(bool isOk) {
    // Leaving the ball tab hides this too, so OnTrailToggle need not touch it.
    goodsInfoGo->SetActive(isOk);
    if (isOk) trailPanel->Init(ItemType::Ball);
}

void StartPanel_StorePanel::OnTrailToggle(bool isOk) {
    if (isOk) trailPanel->Init(ItemType::Trail);
}
