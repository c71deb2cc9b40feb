#pragma once

#include "screens/menu/StartPanel_ChildPanel.h"

namespace engine {
class Toggle;
}

class StartPanel_StorePanel_Trail;

// The menu's store page: two tabs, balls and trails, over one row of goods. While it is shown, the menu's camera
// looks at the preview.
class StartPanel_StorePanel : public StartPanel_ChildPanel {
public:
    // Where the rig stands, and where the camera hangs in it.
    static constexpr engine::Vec3 kRigPosition{0.0f, 105.0f, -24.5f};
    static constexpr engine::Vec3 kCameraOffset{51.86f, -47.44f, -36.92f};

    static void Describe(engine::Fields<StartPanel_StorePanel>& fields);

    StartPanel_StorePanel_Trail& List() const { return *trailPanel; }

    void ShowPanel() override;
    void HidePanel() override;
    void OnBallToggle(bool isOk);
    void OnTrailToggle(bool isOk);

private:
    void OnCreate() override;

    engine::Ref<engine::Toggle> ballToggle;
    engine::Ref<StartPanel_StorePanel_Trail> trailPanel;
    engine::Ref<engine::Object> goodsInfoGo;  // only balls have it
    engine::Vec3 cameraPos{};                 // where the camera hung before
};
