#pragma once

#include "framework/ui/UIPanel.h"
#include "screens/common/ScreenTools.h"

namespace engine {
class Image;
class Toggle;
}  // namespace engine

class EquipmentPanel_Store;
class SpriteDatabase;

// The last chance to change ball and trail before a big level: a pulsing button that opens a picker. It leaves the
// stick free, and goes away at the first steer.
class EquipmentPanel : public Vexa::UI::UIPanel {
public:
    static void Describe(engine::Fields<EquipmentPanel>& fields);

    void OnPrePause() override;
    void OnPreResume() override;
    void OnPreLeave() override;

    // Open and close the picker.
    void ShowPanel();
    void HidePanel();
    void OnBallClick(bool isOn);
    void OnTrailClick(bool isOn);
    void OnInputDirectionChange(engine::Vec2, engine::Vec2);
    void OnChangeRole(int) { updateBtnIcon(); }
    void updateBtnIcon();
    void KillTweener();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void ShowButton();

    engine::Ref<engine::CanvasGroup> panelCg;  // the picker
    engine::Ref<engine::CanvasGroup> btnCg;
    engine::Ref<EquipmentPanel_Store> _storePanel;
    engine::Ref<engine::Toggle> BallToggle;
    engine::Ref<engine::Toggle> TrailToggle;
    engine::Ref<engine::Image> btnImage;
    engine::Ref<engine::Image> buttonIcon;
    engine::Ref<SpriteDatabase> _database;

    engine::Tween panelcgTweener;
    engine::Tween btncgTweener;
    bool _isPickerOpen = false;
    ResourceBarShare _resourceBar;
};
