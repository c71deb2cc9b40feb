/*
 * Runs the offer that follows a death, from the choice of button to the answer passed back.
 * Initialize stores the two callbacks and starts a short delay that sets isOk; from then on
 * OnFrame drives the countdown while the panel is on top. OnFrame also keeps looking for a video
 * or a free revive, and once one is found the video button replaces the gold one. A revive goes
 * through Revive, while a refusal, a failed video or a run-out clock goes through OnExitClick;
 * both close the panel before they call back.
 */
#include "screens/level/DeadPanel.h"

#include "battle/BattleManager.h"
#include "data/archive/ArchiveManager.h"
#include "data/settings/GlobalData.h"
#include "engine/content/Fields.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "framework/App.h"
#include "framework/events/EventManager.h"
#include "framework/ui/UIManager.h"
#include "screens/level/LevelFacts.h"
#include "services/ads/AdsManager.h"

using namespace engine;
using namespace Vexa;

namespace {

// In real seconds.
constexpr float kStartDelay = 0.1f;
constexpr float kCountdown = 10.0f;
constexpr float kGrace = 1.0f;
constexpr float kDigitSeconds = 0.5f;

constexpr float kGoldSpacing = 20.0f;
constexpr float kUnaffordableAlpha = 0.5f;
constexpr const char* kAdSource = "DeadPanel_ReviveBtn";

bool IsReviveFree() {
    return App::Battle().FreeReviveCnt() > 0 || IsFirstBigLevel();
}

bool HasVideo() {
    return App::Ads().IsLoaded(AdsManager::RewardPlace::REVIVE);
}

// The ids and the gold are read at the moment of the call, not when the panel opened. OnExitClick
// therefore reports before NoClick hands control away.
void Report(const std::string& adState, const std::string& freeState, resultType result, const std::string& type) {
    const BattleManager& battle = App::Battle();
    App::Event().Call(EventNames::SDK::OnRevival, adState, freeState, DeadPanel::GoldBtnIsShow(), 0,
                      App::Archive().Gold(), result, type, battle.ChapterId(), battle.BigLevelId(), battle.LevelId());
}

}  // namespace

void DeadPanel::Describe(Fields<DeadPanel>& fields) {
    fields.Inherit<UIPanel>()
        .Add("timeLine", &DeadPanel::timeLine)
        .Add("timeText", &DeadPanel::timeText)
        .Add("ResurrectionBtn", &DeadPanel::ResurrectionBtn)
        .Add("VideoBtn", &DeadPanel::VideoBtn)
        .Add("ExitBtn", &DeadPanel::ExitBtn)
        .Add("ResurrectionBtnGo", &DeadPanel::ResurrectionBtnGo)
        .Add("GoldBtnText", &DeadPanel::GoldBtnText)
        .Add("VideoBtnText", &DeadPanel::VideoBtnText)
        .Add("videoIcon", &DeadPanel::videoIcon)
        .Add("btnsGroup", &DeadPanel::btnsGroup)
        .Method("OnResurrectionClick", &DeadPanel::OnResurrectionClick)
        .Method("OnVideoClick", &DeadPanel::OnVideoClick)
        .Method("OnExitClick", &DeadPanel::OnExitClick);
}

void DeadPanel::Initialize(Action<ReviveMode> resurrection, Action<> no) {
    ResurrectionClick = std::move(resurrection);
    NoClick = std::move(no);
    _digit = CountdownDigit(timeText, kDigitSeconds);
    timeText->Owner().SetActive(false);
    videoIcon->Owner().SetActive(!IsReviveFree());
    // Without this button the offer can still lapse, because CountDown calls OnExitClick by
    // itself.
    ExitBtn->Owner().SetActive(!IsFirstBigLevel());
    _startDelay = tween::After(*this, kStartDelay, {this, [this] { isOk = true; }});
}

void DeadPanel::OnPreLeave() {
    UIPanel::OnPreLeave();
    StopCountdown();
}

void DeadPanel::OnEnable() {
    _resourceBar.SetHeld(true);
    // The argument rises by one for each step that ReviveCnt falls below UseGoldReviveCnt. With
    // both at 3 it is 1, and with ReviveCnt at 2 it is 2.
    const int price = GlobalData::GetReviveGold(GlobalData::UseGoldReviveCnt() - App::Battle().ReviveCnt() + 1);
    GoldBtnText->SetText(std::to_string(price));
    updateAdBtn();

    const bool isAffordable = App::Archive().Gold() > price;
    ResurrectionBtn->SetInteractable(isAffordable);
    ResurrectionBtnGo->SetAlpha(isAffordable ? 1.0f : kUnaffordableAlpha);
}

void DeadPanel::OnDisable() {
    _resourceBar.SetHeld(false);
}

void DeadPanel::OnFrame() {
    // Under the strength popup the offer waits.
    if (App::UI().GetTopPanel() != this) return;
    // Asked again on each frame until it succeeds, so a video that finishes loading while the
    // offer stands can still take over. After that the flag stops the search, and the exposure
    // event is sent once.
    if (!isShowAdBtn) ChooseButton();
    if (isOk) CountDown();
}

// Two clocks run on real time, so slowed game time does not stretch the offer. `timer` measures
// the whole wait and `timer2` the time to the next figure.
void DeadPanel::CountDown() {
    timer += Time::RealDelta();
    timer2 += Time::RealDelta();
    const float remaining = kCountdown - timer;
    // The offer closes at 11 seconds, not 10: the grace second leaves the zero on screen, and a
    // late click still counts.
    if (remaining <= -kGrace) {
        OnExitClick();
        return;
    }

    timeLine->SetFillAmount(remaining / kCountdown);
    if (remaining < 0.0f) timeText->SetText("0");
    if (timer2 < 1.0f) return;
    // Subtracting a second instead of resetting to zero keeps the leftover fraction, so the
    // figures do not drift behind the bar. At 0.02 seconds the remaining 9.98 is cut to 9, and at
    // 1.01 the remaining 8.99 gives 8.
    timer2 -= 1.0f;
    StartRoutine(remaining > 0.0f ? _digit.Change(static_cast<int>(remaining)) : _digit.Exit());
}

// Both steps are needed. Clearing isOk alone would let a start delay that is still pending set it
// again.
void DeadPanel::StopCountdown() {
    _startDelay.Kill();
    isOk = false;
}

void DeadPanel::ChooseButton() {
    isShowAdBtn = HasVideo() || IsReviveFree();
    ResurrectionBtn->Owner().SetActive(!isShowAdBtn);
    VideoBtn->Owner().SetActive(isShowAdBtn);
    btnsGroup->SetSpacing(isShowAdBtn ? 0.0f : kGoldSpacing);
    if (isShowAdBtn) {
        App::Event().Call(EventNames::SDK::OnReward_video, kAdSource, stepType::EXPOSURE, App::Ads().NetworkName());
    }
}

void DeadPanel::OnResurrectionClick() {
    Revive(ReviveMode::Gold);
    Report("YES", FreeBtnIsShow(), resultType::SUCCESS, "Gold");
}

void DeadPanel::OnVideoClick() {
    if (IsReviveFree()) {
        // A counted free revive goes before the first big level's own: with one left, the mode is
        // Free even there. The count is read before Revive, since the callback takes over from
        // that point.
        const bool usesOne = App::Battle().FreeReviveCnt() > 0;
        Report(AdsBtnIsShow(), "YES", resultType::SUCCESS, usesOne ? "Free" : "None");
        Revive(usesOne ? ReviveMode::Free : ReviveMode::None);
        return;
    }

    // The clock must not run out and refuse the offer while the video plays. Nothing starts it
    // again, so after a failed start the panel waits for a click.
    StopCountdown();
    if (App::Ads().ShowRV(AdsManager::RewardPlace::REVIVE, {this, &DeadPanel::GetReward}, kAdSource)) return;
    onAdFail();
    App::UI().SetInteractable(true);
}

// Runs when the video is over. A full view revives in Ads mode; an early close is logged and then
// takes the same way out as the exit button.
void DeadPanel::GetReward(bool isok) {
    if (!IsDisplay()) return;  // The player gave up before the video began.
    if (isok) Revive(ReviveMode::Ads);
    Report("YES", "NO", isok ? resultType::SUCCESS : resultType::FAIL, "Ad");
    if (!isok) OnExitClick();
}

void DeadPanel::OnExitClick() {
    Report(AdsBtnIsShow(), FreeBtnIsShow(), resultType::FAIL, "Cancel");
    App::UI().HideTopPanel(true);
    NoClick();
}

// The panel goes first: should the battle refuse the charge, it opens the next panel at once.
void DeadPanel::Revive(ReviveMode mode) {
    App::UI().HideTopPanel(true);
    ResurrectionClick(mode);
}

void DeadPanel::onAdFail() {
    Refuse("NoAD");
}

void DeadPanel::updateAdBtn() {
    // Only the caption is greyed here; whether the button can be pressed is decided elsewhere.
    if (!VideoBtn->IsInteractable()) VideoBtnText->SetColor(kGrey);
}

std::string DeadPanel::AdsBtnIsShow() {
    return HasVideo() ? "YES" : "NO";
}

std::string DeadPanel::FreeBtnIsShow() {
    return IsReviveFree() ? "YES" : "NO";
}
