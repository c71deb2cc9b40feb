#pragma once

#include <string>

#include "engine/core/Curve.h"
#include "engine/core/Hook.h"
#include "framework/ui/UIPanel.h"

class CommonLevelPanel;
class StartPanel_ChildPanel;
class StartPanel_MainPanel;
class StartPanel_StorePanel;

namespace engine {
class Image;
class Toggle;
}  // namespace engine

namespace Vexa::UI::Panel {

// The main menu: a shell over four tab pages and the stage behind them. A run's first visit opens on the title, and
// a tap flies the camera in; later visits open on the tab that the player left from.
class StartPanel : public UIPanel {
public:
    enum class currentPanel { Main, Store, Event, Setting, Nothing };

    static void Describe(engine::Fields<StartPanel>& fields);

    engine::CanvasGroup& _CanvasGroup() const { return Group(); }
    // The home page's strip, and what is selected on it.
    engine::Ref<CommonLevelPanel> LevelPane() const;
    int CurrentBigLevelId() const;
    int CurrentLevelId() const;
    // What the chapter carousel shows.
    int CurrentChapterId() const;
    bool IsDrak() const;
    engine::Hook<>& OnChangeChapterEvent() const;
    // The item in the middle of the store's row.
    int CurrentRoleId() const;

    void OnHomeToggleTriger(bool isOk);
    void OnStoreToggleTriger(bool isOk);
    void OnEventToggleTriger(bool isOk);
    void OnSettingToggleTriger(bool isOk);

    // The tap on the title.
    void OnMainSceneBtn();
    // The consent box's button and its link.
    void OnBtnClick();
    void OnTextBtnClick(const std::string& url);

    void QuitGame();
    void NoQuit() { boxPanelIsClose = true; }
    void TestAdBtnClick() {}
    void TestViAds() {}

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;

    void OpenMenu(bool isAnim);
    void MoveCamare(bool isAnim);
    // False when there is nothing to do, because the tab is on already.
    bool SwitchTab(currentPanel tab, bool isOk);
    void MoveToNextChapter();
    engine::Routine DismissEventTips();

    currentPanel _currentPanel = currentPanel::Nothing;
    engine::Ref<engine::Toggle> HomeToggle;
    engine::Ref<engine::Toggle> EventToggle;
    engine::Ref<StartPanel_MainPanel> mainPanel;
    engine::Ref<StartPanel_StorePanel> _storePanel;
    engine::Ref<StartPanel_ChildPanel> _settingPanel;
    engine::Ref<engine::Object> _eventPanel;
    engine::Ref<engine::CanvasGroup> EuPanel;  // the consent box
    engine::Ref<engine::Object> eventTips;
    engine::Ref<engine::Image> eventTipsBg;
    engine::Curve mainMoveCurve;
    engine::Ref<engine::CanvasGroup> MainPanelGroup;
    engine::Ref<engine::CanvasGroup> MainSceneBtn;
    bool isGlitch = false;
    bool boxPanelIsClose = true;  // Escape may quit
    bool isOpenMainScene = false;
    int eventV = 0;  // raising it shows the Event tab's hint to everyone once more
    engine::JobHandle _eventTipsRoutine;
};

}  // namespace Vexa::UI::Panel
