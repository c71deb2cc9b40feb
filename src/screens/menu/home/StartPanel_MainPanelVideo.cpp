// The home page's videos that pay gold. The gold is counted as its coins reach the counter, or at once if anything
// cuts their flight short.
#include <fmt/format.h>

#include "data/archive/ArchiveManager.h"
#include "data/settings/GlobalData.h"
#include "engine/animation/Tween.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/App.h"
#include "framework/events/EventManager.h"
#include "framework/resource/ResourceManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/UIManager.h"
#include "screens/common/ResourcePanel.h"
#include "screens/menu/MenuFades.h"
#include "screens/menu/home/StartPanel_MainPanel.h"
#include "services/ads/AdsManager.h"

using namespace engine;
using namespace Vexa;

namespace {

constexpr const char* kAdSource = "MainPanel_AdGold";

// The coins are only for show and do not change the amount paid. From 105 gold upwards their
// number stays at 35.
constexpr int kGoldPerCoin = 3;
constexpr int kMostCoins = 35;
constexpr float kScatter = 0.8f;  // world units to each side

// Real seconds.
constexpr float kFastestCoin = 0.2f;
constexpr float kSlowestCoin = 0.6f;
// Longer than the slowest coin needs, so the coins have come to rest before they are gathered.
constexpr float kScatterSeconds = 0.8f;
constexpr float kGatherSeconds = 0.3f;  // for all coins to set off
constexpr float kShrinkSeconds = 0.3f;

// Turns the number of videos left into the number of the next one, counted from 1. If the day has
// 5 videos, 5 left gives 1 and 2 left gives 4. With none left it would ask for a sixth, so callers
// check the count first.
int NextVideoGold() {
    return GlobalData::GetWatchAdsAwardGold(GlobalData::UseWatchAdsAwardCnt() - App::Archive().WatchAdsAwardCnt() + 1);
}

Tween Fly(Object& coin, Vec3 goal, const Curve& ease) {
    return tween::Move(coin, goal, Random::Visual().Range(kFastestCoin, kSlowestCoin)).SetEase(ease);
}

void FlashGoldCounter() {
    if (const Ref<ResourcePanel> bar = ResourcePanel::Inst()) bar->GoldPrefab()->PlayAddFX();
}

}  // namespace

void StartPanel_MainPanel::CheckAdsBtn() {
    const int count = std::max(App::Archive().WatchAdsAwardCnt(), 0);
    // Called every frame, but goes on only when the count has changed. AdBtnCount starts empty,
    // which differs from every number, so the first call sets up the button even for a count of 0.
    if (std::exchange(AdBtnCount, count) == count) return;

    const bool isOffered = count > 0;
    AdsBtnText->SetText(fmt::format("+ {}", isOffered ? NextVideoGold() : 0));
    AdsBtnCount->SetText(std::to_string(count));
    AdsBtn->SetInteractable(isOffered);
    AdsBtn->Owner().SetActive(isOffered);
    if (!isOffered) return;
    // Behind the check above, so an exposure is reported once per change of the count and not once
    // per frame.
    App::Event().Call(EventNames::SDK::OnReward_video, kAdSource, stepType::EXPOSURE, App::Ads().NetworkName());
}

void StartPanel_MainPanel::OnAdsBtnClick() {
    // The answer comes a moment after the video has closed, when the player may have left the page or the scene.
    const auto getReward = [page = Ref(this)](bool isok) {
        if (!isok) return;
        // Only a running page can fly the coins. If it is gone or switched off, the reward goes
        // straight to the archive.
        if (page && page->IsRunning()) return page->GetAdsReward();
        App::Archive().ProcessWatchAdsAward();
    };
    // The callback is tied to the archive and not to this page, so that the answer can outlive the
    // page.
    const bool isShown = App::Ads().ShowRV(AdsManager::RewardPlace::REWARD, {&App::Archive(), getReward}, kAdSource);
    if (!isShown) onAdFail();
    App::UI().SetInteractable(!isShown);
}

void StartPanel_MainPanel::onAdFail() {
    App::UI().ShowTips("NoAD", true);
}

void StartPanel_MainPanel::GetAdsReward() {
    if (App::Archive().WatchAdsAwardCnt() <= 0) return;
    const int gold = NextVideoGold();
    // Set before the flight begins, so that a pause, a quit or a closed page finds the debt and
    // pays it.
    _isGoldOwed = true;
    // Whole coins only: 100 gold gives 33, and 200 gives 66, cut to 35. Less than 3 gold gives no
    // coin at all, and the flight then runs with an empty list.
    CreateReward(std::min(gold / kGoldPerCoin, kMostCoins));
    StartRoutine(FlyCoins(gold));
}

// The coins are not the button's children, because the day's last video hides it while they still fly.
void StartPanel_MainPanel::CreateReward(int number) {
    rewardFxList.clear();
    for (int i = 0; i < number; ++i) {
        rewardFxList.push_back(
            Instantiate(coinTemplate, {.parent = propsPoint1, .position = AdsBtn->Owner().Position()}));
    }
}

Routine StartPanel_MainPanel::FlyCoins(int gold) {
    App::UI().SetInteractable(false);
    App::Resource().CreateWithAudio("Reward");
    AddGoldText->SetText(fmt::format("+{}", gold));
    AddGoldText->Owner().SetActive(true);
    tween::Kill(*AddGoldText);
    tween::Fade(*AddGoldText, 1.0f, kMenuFadeSeconds);
    co_await NextFrame();

    for (const Ref<Object>& coin : rewardFxList) {
        const float x = Random::Visual().Range(-kScatter, kScatter);
        const float y = Random::Visual().Range(-kScatter, kScatter);
        // Each coin draws its own goal and its own duration, so the heap spreads unevenly around
        // the gathering point.
        Fly(*coin, propsPoint1->Position() + Vec3(x, y, 0.0f), FxMoveCurve);
    }
    co_await RealSeconds(kScatterSeconds);

    for (const Ref<Object>& coin : rewardFxList) {
        Fly(*coin, propsPoint2->Position(), FxMoveCurve).OnComplete({this, &FlashGoldCounter});
        // The launches share 0.3 s, so 10 coins are given 0.03 s each. An empty list never gets
        // here, which keeps the division from meeting zero. The loop holds its place in the list
        // across the wait, so the list must not change while the routine is still to be resumed.
        co_await RealSeconds(kGatherSeconds / static_cast<float>(rewardFxList.size()));
    }
    App::Sound().PlayGetBonus();
    EndFlight();
}

// Ends a flight that has run its course as well as one that OnDisable cuts short. The list is
// emptied first, so a second call finds no coins to shrink again.
void StartPanel_MainPanel::EndFlight() {
    for (const Ref<Object>& coin : std::exchange(rewardFxList, {})) {
        if (coin) tween::Scale(*coin, Vec3(0.0f), kShrinkSeconds).OnComplete({coin.Get(), &Object::Destroy});
    }
    App::UI().SetInteractable(true);
    PayOwedGold();
    const auto hideText = [this] { AddGoldText->Owner().SetActive(false); };
    tween::Fade(*AddGoldText, 0.0f, kMenuFadeSeconds).OnComplete({this, hideText});
}

void StartPanel_MainPanel::PayOwedGold() {
    // The flag is taken down as it is read, so one video is paid once, whichever of the flight's
    // end, a pause or a quit comes first.
    if (std::exchange(_isGoldOwed, false)) App::Archive().ProcessWatchAdsAward();
}

void StartPanel_MainPanel::OnDisable() {
    // A pause pays the gold while coins are still out, so the debt alone does not tell whether
    // there is something left to tidy up.
    if (App::IsInit() && (_isGoldOwed || !rewardFxList.empty())) EndFlight();
}

// A game that is in the background may be ended without notice.
void StartPanel_MainPanel::OnAppPause(bool isPaused) {
    if (isPaused) PayOwedGold();
}
