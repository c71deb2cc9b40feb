#pragma once

#include <string>

#include "battle/flow/BattleTypes.h"
#include "framework/ui/UIPanel.h"
#include "screens/common/ScreenTools.h"
#include "screens/level/CountdownDigit.h"

namespace engine {
class Button;
class Image;
class Layout;
}  // namespace engine

// The offer to go on after a death: for free or for a video if either is to be had, and otherwise for gold. It stands
// for ten seconds, and silence is a no. The panel only passes on the answer; the battle charges and revives.
class DeadPanel : public Vexa::UI::UIPanel, public Vexa::UI::OpensWith<engine::Action<ReviveMode>, engine::Action<>> {
public:
    static void Describe(engine::Fields<DeadPanel>& fields);

    void Initialize(engine::Action<ReviveMode> resurrection, engine::Action<> no) override;
    void OnPreLeave() override;

    void OnResurrectionClick();
    void OnVideoClick();
    void OnExitClick();
    // How the video ended. Closing it early is giving up.
    void GetReward(bool isok);
    void onAdFail();
    void updateAdBtn();

    // What was on offer, in the words of the analytics.
    static std::string AdsBtnIsShow();
    static std::string FreeBtnIsShow();
    static std::string GoldBtnIsShow() { return "YES"; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    void CountDown();
    void StopCountdown();
    void ChooseButton();
    void Revive(ReviveMode mode);

    engine::Ref<engine::Image> timeLine;
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::Button> ResurrectionBtn;
    engine::Ref<engine::Button> VideoBtn;
    engine::Ref<engine::Button> ExitBtn;
    engine::Ref<engine::CanvasGroup> ResurrectionBtnGo;
    engine::Ref<engine::Text> GoldBtnText;
    engine::Ref<engine::Text> VideoBtnText;
    engine::Ref<engine::Image> videoIcon;
    engine::Ref<engine::Layout> btnsGroup;

    engine::Action<ReviveMode> ResurrectionClick;
    engine::Action<> NoClick;
    float timer = 0.0f;        // real seconds counted
    float timer2 = 1.0f;       // since the figure changed; it starts full, so that the first comes at once
    bool isOk = false;         // the countdown runs
    bool isShowAdBtn = false;  // the video button has taken the gold button's place, for good
    engine::Tween _startDelay;
    CountdownDigit _digit;
    ResourceBarShare _resourceBar;
};
