#pragma once

#include "engine/ui/Pointer.h"
#include "framework/ui/UIPanel.h"
#include "screens/common/ScreenTools.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class UIText;

// The lottery's screen: the player pays for a draw, watches the chest open, and then draws again or leaves.
class RewardPanel : public Vexa::UI::UIPanel, public Vexa::UI::OpensWith<bool> {
public:
    static void Describe(engine::Fields<RewardPanel>& fields);

    // The chest was reached from the menu, or else after a level.
    void Initialize(bool isMainScene) override;

    // Does nothing until the last draw has been put away.
    void OnOpenBtnClick();
    void OnOkBtn();
    void OnBackBtn();
    void OnNextLevelBtn();

private:
    enum class Phase { Idle, Opening, Result };

    void OnEnable() override { Enter(_phase); }
    void OnDisable() override { _resourceBar.SetHeld(false); }

    bool Draw();
    void Enter(Phase phase);

    engine::Ref<UIText> OpenBtnText;
    engine::Ref<engine::Object> OpenBtnIcon;
    engine::Ref<engine::Button> OpenBtn;
    engine::Ref<engine::Button> NextLevelBtn;
    engine::Ref<engine::Button> OKBtn;
    engine::Ref<engine::Button> BackBtn;
    engine::Ref<engine::Text> needResource;

    bool IsMainScene = false;
    Phase _phase = Phase::Idle;
    ResourceBarShare _resourceBar;
};

// The area over the chest, where a touch opens it as the button does.
class RewardPanelBtn : public engine::Component, public engine::PressHandler {
public:
    static void Describe(engine::Fields<RewardPanelBtn>& fields);

    void OnPointerDown(const engine::Pointer&) override { _rewardPanel->OnOpenBtnClick(); }

private:
    engine::Ref<RewardPanel> _rewardPanel;
};

// A panel with nothing on it, for a lottery scene that wants no screen.
class LotteryPanel : public Vexa::UI::UIPanel {};
