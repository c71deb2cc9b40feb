#pragma once

#include "battle/flow/BattleTypes.h"
#include "framework/ui/UIPanel.h"
#include "screens/common/ScreenTools.h"
#include "screens/level/CountdownDigit.h"

// Stops the battle and muffles its sound. The player goes on after a countdown, starts the big level again for a point
// of strength, or leaves for the menu.
class GamePausePanel : public Vexa::UI::UIPanel, public Vexa::UI::OpensWith<engine::Action<>> {
public:
    static void Describe(engine::Fields<GamePausePanel>& fields);

    // The callback runs when play goes on.
    void Initialize(engine::Action<> callback) override { callBack = std::move(callback); }
    void OnPreEnter() override;
    void OnPreLeave() override;

    void OnReinstateBtnClick();
    void OnReStartBtnClick();
    void OnExitGameBtnClick();
    // The battle's answer to a restart.
    void OnComplete(BattleResult br, engine::Action<> action);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    void KeepPaused();
    engine::Routine CountDown();
    void BackToLevel();

    engine::Ref<engine::Text> lifeText;
    engine::Ref<engine::Object> levelGroup;
    engine::Ref<engine::CanvasGroup> panelCanvasGroup;
    engine::Ref<engine::Text> number;

    engine::Action<> callBack;
    bool _isGameOver = false;   // the level is being left, and needs its stick no more
    bool isClosePanel = false;  // the countdown has begun
    CountdownDigit _digit;
    ResourceBarShare _resourceBar;
};
