// The settlement of a first clear: the chest, the offer to double its bonus, and the request for a rating.
#include "battle/BattleManager.h"
#include "battle/ball/RoleController.h"
#include "battle/camera/GameCamera.h"
#include "battle/player/PlayerSystem.h"
#include "data/archive/ArchiveManager.h"
#include "engine/platform/Preferences.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/App.h"
#include "framework/events/EventManager.h"
#include "framework/time/TimeManager.h"
#include "framework/ui/UIManager.h"
#include "screens/common/ScreenTools.h"
#include "screens/menu/MenuFades.h"
#include "screens/settlement/LevelReward.h"
#include "screens/settlement/SettlementPanel.h"
#include "screens/settlement/SettlementPanel_ResourcePanel.h"
#include "screens/settlement/SettlementPanel_ResourcePanel_Prefab.h"
#include "services/ads/AdsManager.h"

using namespace engine;
using namespace Vexa;

namespace {

constexpr const char* kAdSource = "SettlementPanel_DoubleBtn";
constexpr const char* kAskedForRating = "OpenScore";

constexpr float kOfferPulseScale = 1.2f;
constexpr Vec3 kRewardTextPlace{0.0f, 40.0f, 0.0f};
constexpr float kRewardTextTop = 60.0f;

// In real seconds.
constexpr float kCurtain = 0.4f;
constexpr float kBehindCurtain = 0.1f;
constexpr float kOfferPulse = 0.4f;
constexpr float kBeforeBonus = 0.7f;
constexpr float kBeforeDouble = 0.4f;
constexpr float kLidOpens = 1.0f;
constexpr float kRewardTextStays = 1.8f;
constexpr float kRewardTextLeaves = 0.5f;

constexpr float kBeforeRating = 0.7f;  // seconds of game time

}  // namespace

// The level gives way to the chest's stage behind a black curtain.
Routine SettlementPanel::BringChest() {
    // Everything up to the second tint is set up under the black image. The clear effect shrinks
    // away over the same 0.4 s in which the curtain closes.
    tween::Tint(*bg_, kBlack, kCurtain);
    tween::Scale(clearFX->Owner(), Vec3(0.0f), kCurtain).SetEase(Ease::InBack);
    co_await RealSeconds(kCurtain);
    clearFX->Owner().SetActive(false);

    CameraController::Get<GameCamera>()->Disable();
    _chest = Instantiate(_levelRewardPrefab)->GetComponent<LevelReward>();
    // Both callbacks must be in place before GetReward opens the chest, since RewardOver is what
    // carries the settlement on.
    _chest->CallBack.Add(this, &SettlementPanel::RewardOver);
    _chest->FxAnimCallBack.Add(this, &SettlementPanel::RewardFxAnimCallBack);

    // Chooses what AfterChest shows: the buttons, or the offer to double when the result grants
    // one.
    isShowBtns = !_lr.RandomDoubleGold();
    OpenLevelAdRewardBtn->Owner().SetActive(!isShowBtns);
    // The single bonus needs no click. Its chest opens 0.7 s from here, after the curtain has
    // lifted at 0.1 + 0.4 = 0.5 s.
    OnOpenLevelRewardBtnClick();
    if (!isShowBtns)
        App::Event().Call(EventNames::SDK::OnReward_video, kAdSource, stepType::EXPOSURE, App::Ads().NetworkName());

    for (const Ref<Text>& label : {RewardText, OpenRewardBtnText, OpenAdRewardBtnText})
        label->SetText("+" + std::to_string(_bonus));
    tween::Scale(OpenAdRewardBtnText->Owner(), Vec3(kOfferPulseScale), kOfferPulse)
        .SetLoops(Tween::kForever, Loop::Yoyo);
    co_await RealSeconds(kBehindCurtain);
    tween::Tint(*bg_, kBlack.WithAlpha(0.0f), kCurtain);
}

void SettlementPanel::OnOpenLevelRewardBtnClick() {
    HideRewardGroup();
    tween::After(*this, kBeforeBonus, {this, [this] { GetReward(1); }});
}

void SettlementPanel::OnAdOpenLevelRewardBtnClick() {
    // Once the double is paid, AfterChest must go on to the buttons instead of offering again.
    isShowBtns = true;
    const Action<bool> onClosed(this, [this](bool isEarned) { GetReward(isEarned); });
    const bool isPlaying = App::Ads().ShowRV(AdsManager::RewardPlace::REWARD, onClosed, kAdSource);
    // Input is blocked only if a video really started; otherwise the player would be stuck without
    // one.
    App::UI().SetInteractable(!isPlaying);
    if (!isPlaying) Refuse("NoAD");
}

void SettlementPanel::OnCloseBtnClick() {
    HideRewardGroup();
    ShowBtns();
}

// An earned video pays the double after a short pause. An unearned one brings the offer back, so
// the player can try again or close it.
void SettlementPanel::GetReward(bool isok) {
    if (isok) {
        HideRewardGroup();
        tween::After(*this, kBeforeDouble, {this, [this] { GetReward(2); }});
    } else {
        ShowRewardGroup();
    }
}

// Ends any slow motion in the battle, applies the scale to the result, and starts the chest.
void SettlementPanel::GetReward(int value) {
    App::Battle().playerSystem()->role()->StopMove();
    App::Time().OverBulletTime();

    // The flag must enclose the call. If the archive gains 50 within it, the counter adds 50 to
    // what it holds back and its figure stands still until AfterChest calls AddGold.
    resourcePanel->Gold().CloseGoldEvent = true;
    _lr.AppendExtraGoldScale(value);
    resourcePanel->Gold().CloseGoldEvent = false;
    if (value > 1) App::Archive().Save();

    _chestClosing.Stop();  // A quick player has watched the video before the chest has closed.
    Run(OpenChest());
}

// Opens the chest towards the gold icon, then shows the amount once the lid is up. The text stays
// for 1.8 s and is gone 0.5 s later.
Routine SettlementPanel::OpenChest() {
    co_await NextFrame();
    co_await Uncovered();
    _chest->OpenRewards(_bonus, resourcePanel->Gold().ResourceIcon_()->Owner());
    co_await RealSeconds(kLidOpens);

    Object& label = RewardText->Owner();
    label.SetActive(true);
    // The chest can open twice, and the first time leaves the text raised and transparent, so
    // place and colour are set anew.
    label.SetLocalPosition(kRewardTextPlace);
    RewardText->SetColor(kWhite);
    tween::Fade(*RewardText, 0.0f, kRewardTextLeaves).SetDelay(kRewardTextStays);
    tween::LocalMove(label, tween::Axis::Y, kRewardTextTop, kRewardTextLeaves).SetDelay(kRewardTextStays);
}

void SettlementPanel::RewardFxAnimCallBack(int) {
    resourcePanel->PlayAddFX();
}

void SettlementPanel::RewardOver() {
    Run(AfterChest());
}

// Runs each time the chest finishes, so twice when the bonus is doubled. It waits until the panel
// is uncovered, so that the player sees the gold counted on.
Routine SettlementPanel::AfterChest() {
    co_await Uncovered();
    resourcePanel->AddGold(_bonus);
    if (isShowBtns) {
        ShowBtns();
    } else {
        // The delay runs in game time, so passing the time scale makes it one real second: at a
        // scale of 0.1 it is 0.1 game seconds. The handle lets GetReward cancel the closing.
        _chestClosing = CallAfter(Time::Scale(), {this, &SettlementPanel::WaitBackAnim});  // a real second
        ShowRewardGroup();
    }
    co_await Seconds(kBeforeRating);
    co_await Uncovered();
    ShowScorePanel();
}

void SettlementPanel::WaitBackAnim() {
    OpenLevelAdRewardBtn->Owner().SetActive(true);
    _chest->Back();
}

// Asks only after a won big level 2 of chapter 1, while the game is running, and only if the key
// isn't stored yet.
void SettlementPanel::ShowScorePanel() {
    const BattleManager& battle = App::Battle();
    const bool isTheMoment = _lr.IsSuccess() && battle.ChapterId() == 1 && battle.BigLevelId() == 2;
    if (!isTheMoment || !battle.IsGameStart() || Preferences::Has(kAskedForRating)) return;
    // Stored before the panel opens, so the player is not asked again even if the game is closed
    // while it is up.
    Preferences::SetInt(kAskedForRating, 1);
    Preferences::Save();
    App::UI().ShowPanel("ScorePanel");
}

void SettlementPanel::ShowRewardGroup() {
    OpenLevelRewardBtn->SetInteractable(true);
    FadeIn(*OpenLevelRewardBtn);
}

// Clicks are refused at once, not at the end of the fade, so a button on its way out can't claim
// again.
void SettlementPanel::HideRewardGroup() {
    OpenLevelRewardBtn->SetInteractable(false);
    FadeAway(*OpenLevelRewardBtn);
}
