#pragma once

#include "battle/flow/BattleTypes.h"
#include "engine/core/Curve.h"
#include "framework/ui/UIPanel.h"
#include "screens/common/ScreenTools.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class CommonLevelPanel;

// The way from a settlement into the next attempt: the chapter's strip moves on, or back to the start of the big
// level, the lives fill up, and the battle is asked to begin. The battle takes the panel away once it has.
class GameVictoryPanel : public Vexa::UI::UIPanel,
                         public Vexa::UI::OpensWith<bool>,
                         public Vexa::UI::OpensWith<OpenGameVictoryPanelStatus, engine::Action<>, engine::Action<>> {
public:
    static constexpr int LifeNumber = 3;

    static void Describe(engine::Fields<GameVictoryPanel>& fields);

    // On to the next big level, or else the same one again.
    void Initialize(bool isVictory) override { _isVictory = isVictory; }
    // As a card between two levels.
    void Initialize(OpenGameVictoryPanelStatus status, engine::Action<> showcallback,
                    engine::Action<> hidecallback) override;

    void BackMainUI();
    void ReStartBtnClick();
    void ClosePanel() { HideBg(); }
    // Clears the background when `isF`, and otherwise blacks it out.
    void ShowBg(bool isF);
    void HideBg();

    // The battle's answer to a restart.
    void OnOpenLevelOver(BattleResult type, engine::Action<> callback);
    void OnSpend(bool isok, engine::Action<> callback);
    void EnterNextBigLevel();

private:
    void OnCreate() override;
    void OnEnable() override { _resourceBar.SetHeld(true); }
    void OnStart() override;
    void OnDisable() override { _resourceBar.SetHeld(false); }

    engine::Routine InitEnterNextBigLevel();
    engine::Routine ReStartAnim();
    engine::Routine ShowStatus();
    engine::Routine EnterTargetLevel(int targetLevelId, int bigLevel);
    engine::Routine SetLifeAnim(int currentLife, int life);
    engine::Routine ShowNewLife(int life);

    void Arrange(int lives, bool leavesRoomForButtons);
    void ArrangeForStatus();
    void PointAtCurrentLevel();
    void PulseLife(int life);
    void HideEndButtons();

    engine::Ref<engine::Image> Bg;
    engine::Curve showBg_;
    engine::Ref<engine::Text> mLife;
    engine::Ref<engine::CanvasGroup> lifeGroup;
    engine::Ref<engine::Object> lifeandLevel;
    engine::Ref<engine::Object> levelParent;
    engine::Ref<engine::CanvasGroup> BackMainUIBtn;
    engine::Ref<engine::CanvasGroup> ReStartBtn;

    engine::Ref<CommonLevelPanel> mLevelPanel;
    engine::Action<> ShowBgCallBack;
    engine::Action<> HideBgCallBack;
    OpenGameVictoryPanelStatus CurrentPanelStatus = OpenGameVictoryPanelStatus::EnterLevel;
    bool _isVictory = false;
    ResourceBarShare _resourceBar;
};
