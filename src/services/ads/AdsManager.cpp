/*
 * Runs rewarded videos and interstitials for the screens. Reports from the ad layer reach the two
 * callback classes, which put them on the event bus; the handlers that Subscribe connects then
 * update the manager's state and tell analytics. A rewarded video pays out through GetReward
 * shortly after it closes, while an interstitial must first pass a cooldown kept by two timers
 * that both kinds of ad restart. OnRegist has to run before anything is shown, since it fetches
 * the adapters.
 */
#include "services/ads/AdsManager.h"

#include "battle/BattleManager.h"
#include "data/DataManager.h"
#include "data/archive/ArchiveManager.h"
#include "data/settings/GlobalData.h"
#include "framework/App.h"
#include "framework/events/EventManager.h"
#include "framework/ui/UIManager.h"
#include "services/ServiceSettings.h"
#include "services/ads/AdsRequestHelper.h"

using namespace engine;
using Ads::AdsDriver;

namespace Vexa {
namespace {

// Real seconds.
constexpr float kLongestUiLock = 3.0f;  // in case a video that has opened is never heard of again
constexpr float kRewardGrace = 0.3f;    // a reward may be reported just after the close

// The two callbacks put the ad layer's reports on the bus.
class InterstitialCallback : public Ads::AdsCallback {
    void onRequest(AdsDriver*, const std::string&) override { Log::Info("Interstitial onRequest"); }

    void onLoad(AdsDriver* sender, const std::string& network) override {
        Log::Info("Interstitial HandleAdLoaded event received");
        App::Event().Call(EventNames::App::InterstitialAd_OnLoad, sender, network);
    }

    // The second argument is an error message here, not a network name as in the load and close
    // events. The manager's own handler ignores it.
    void onFail(AdsDriver* sender, const std::string& message) override {
        Log::Info("Interstitial HandleFailedToReceiveAd event received with message: {}", message);
        App::Event().Call(EventNames::App::InterstitialAd_OnFail, sender, message);
    }

    void onOpen(AdsDriver*, const std::string&) override { Log::Info("Interstitial HandleAdOpened event received"); }

    void onClose(AdsDriver* sender, const std::string& network) override {
        Log::Info("Interstitial HandleAdClosed event received");
        App::Event().Call(EventNames::App::InterstitialAd_OnClose, sender, network);
    }

    void onClick(AdsDriver*, const std::string&) override {
        Log::Info("Interstitial HandleAdLeavingApplication event received");
    }

    void onReward(AdsDriver*, const std::string&) override {}
};

class RewardCallback : public Ads::AdsCallback {
    void onRequest(AdsDriver*, const std::string&) override { Log::Info("RewardBasedVideo onRequest"); }

    void onLoad(AdsDriver* sender, const std::string& network) override {
        Log::Info("HandleRewardBasedVideoLoaded event received");
        App::Event().Call(EventNames::App::RewardedAd_OnLoad, sender, network);
    }

    void onFail(AdsDriver* sender, const std::string& message) override {
        App::Event().Call(EventNames::App::RewardedAd_Fail, sender, message);
    }

    void onOpen(AdsDriver* sender, const std::string& network) override {
        App::Event().Call(EventNames::App::RewardedAd_OnOpen, sender, network);
    }

    void onClose(AdsDriver* sender, const std::string& network) override {
        App::Event().Call(EventNames::App::RewardedAd_Close, sender, network);
    }

    void onClick(AdsDriver*, const std::string&) override {
        Log::Info("HandleRewardBasedVideoLeftApplication event received");
    }

    // Passes the reward on at once, but OnVideoReward only takes note of it; the screen's callback
    // waits for the close.
    void onReward(AdsDriver* sender, const std::string& network) override {
        App::Event().Call(EventNames::App::RewardedAd_GetReward, sender, network);
    }
};

// The one-letter codes tie the parts together: a placement lists in `slots` the codes of the slots
// it may use. Each kind has a single placement, so adapter 0 is the only id with a real adapter
// behind it.
Ads::AdsConfiguration MakeConfiguration() {
    const ServiceSettings& settings = ServiceSettings::Get();
    return {.interstitialSlots = {{.code = 'V', .slotId = settings.interstitialAdUnit}},
            .rewardedSlots = {{.code = 'R', .slotId = settings.rewardedAdUnit}},
            .interstitial = {{.name = "max", .slots = "V"}},
            .rewarded = {{.name = "max", .slots = "R"}}};
}

bool HasVideoSlot(AdsManager::RewardPlace place) {
    return place == AdsManager::RewardPlace::REVIVE || place == AdsManager::RewardPlace::REWARD;
}

// Compares the two counters by their difference: 3 and 2 give 1, and ShowVI then refuses, while 3
// and 3 give 0 and it goes on.
bool HasRevivedOnce() {
    return GlobalData::UseGoldReviveCnt() - App::Battle().ReviveCnt() == 1;
}

}  // namespace

// The handlers are connected first, so that a report raised while the service starts already finds
// them.
void AdsManager::OnRegist() {
    Subscribe();
    InitAd();
}

bool AdsManager::IsLoaded(RewardPlace place) const {
    return HasVideoSlot(place) && _rewarded->isLoaded();
}

// The click is reported before it is known whether a video can start. After a refusal `_isClick`
// stays set, so three tries of which the last succeeds count as one click.
bool AdsManager::ShowRV(RewardPlace place, Action<bool> getRewardCallBack, const std::string& source) {
    _source = source;
    if (!_isClick) {
        App::Event().Call(EventNames::SDK::OnReward_video, _source, stepType::CLICK, _networkName);
        _isClick = true;
    }
    // A refusal leaves the callback alone: it may belong to a video that is running.
    if (!HasVideoSlot(place) || !_rewarded->Show(_rewardCallback.get())) return false;

    _getRewardCallback = std::move(getRewardCallBack);
    _isGetAdReward = false;  // A reward that came too late for the last video is not this one's.
    _isClick = false;
    NoteAdShown();
    return true;
}

// Every path calls `showCallBack` exactly once. The revive check comes before anything is stored,
// so a refusal there leaves the earlier source and close callback in place, whereas a refusal by
// the cooldown has already replaced them.
void AdsManager::ShowVI(const std::string& source, Action<bool> showCallBack, Action<> closeCallBack) {
    if (HasRevivedOnce()) return showCallBack(false);

    _interstitialAdsource = source;
    _interstitialAdCloseCallBack = std::move(closeCallBack);
    if (!HasInterstitialCooledDown()) return showCallBack(false);

    // Reported once the cooldown has passed, before Show is tried, so an exposure is counted even
    // when no interstitial starts.
    App::Event().Call(EventNames::SDK::OnInterstitialAD, source, stepType::EXPOSURE, _interstitialNetworkName);
    const bool isShown = _interstitial->Show(_interstitialCallback.get());
    // Only an ad that really started restarts the second timer; a failed try leaves it running.
    if (isShown) {
        App::Event().Call(EventNames::SDK::OnSendAdjustEvent, "af_interstitial");
        NoteAdShown();
    }
    showCallBack(isShown);
}

// Both timers have to go back to zero, because either one alone is enough to let an interstitial
// through.
void AdsManager::ClearInterstitia() {
    _interstitialTimer = 0.0f;
    NoteAdShown();
}

void AdsManager::OnFrame() {
    _interstitialTimer += Time::Delta();
    _interstitialTimer2 += Time::Delta();
}

// A reward that has been earned is not lost to the wait after the close.
void AdsManager::OnAppQuit() {
    if (_isGetAdReward) GetReward();
}

void AdsManager::Subscribe() {
    EventManager& bus = App::Event();
    bus.Add(EventNames::App::RewardedAd_GetReward, this, &AdsManager::OnVideoReward);
    bus.Add(EventNames::App::RewardedAd_Close, this, &AdsManager::OnVideoClose);
    bus.Add(EventNames::App::RewardedAd_OnLoad, this, &AdsManager::OnVideoLoad);
    bus.Add(EventNames::App::RewardedAd_OnOpen, this, &AdsManager::OnVideoOpen);
    bus.Add(EventNames::App::InterstitialAd_OnLoad, this,
            [this](AdsDriver*, const std::string& network) { _interstitialNetworkName = network; });
    // A close and a failure end in the same way and differ only in the step that analytics is
    // told.
    bus.Add(EventNames::App::InterstitialAd_OnClose, this,
            [this](AdsDriver*, const std::string&) { EndInterstitial(stepType::IMPRESSION); });
    bus.Add(EventNames::App::InterstitialAd_OnFail, this,
            [this](AdsDriver*, const std::string&) { EndInterstitial(stepType::Fail); });
}

void AdsManager::InitAd() {
    // The lambda holds its own share of the flag instead of `this`, so a late call from the
    // service's thread does not depend on the manager being alive. It also runs when the start
    // fails, so boot does not wait forever.
    AdsRequestHelper::Init(MakeConfiguration(), [flag = _isInitialized](const std::string&) { *flag = true; });

    _interstitial = AdsRequestHelper::getInterstitialAdapter(0);
    // The adapter is given a bare pointer, so this member must keep the callback alive for as long
    // as reports can come.
    _interstitialCallback = std::make_unique<InterstitialCallback>();
    _interstitial->AddCallback(_interstitialCallback.get());

    _rewarded = AdsRequestHelper::getRewardedAdapter(0);
    _rewardCallback = std::make_unique<RewardCallback>();
    _rewarded->AddCallback(_rewardCallback.get());
}

void AdsManager::NoteAdShown() {
    _interstitialTimer2 = 0.0f;
    App::Data().SetShowAdsNumber(0);
}

void AdsManager::OnVideoLoad(AdsDriver*, const std::string& network) {
    Log::Info("广告Load：{}", network);
    _networkName = network;
}

// Locks the interface while the video is up. A reward, a close or the routine started here unlocks
// it, whichever comes first.
void AdsManager::OnVideoOpen(AdsDriver*, const std::string& network) {
    Log::Info("广告Open：{}", network);
    App::UI().SetInteractable(false);
    StartRoutine(UnlockUiLater());
    App::Event().Call(EventNames::SDK::OnReward_video, _source, stepType::IMPRESSION, network);
}

// Sets the flag and leaves the callback alone, so the screen hears of the reward only after the
// video has closed.
void AdsManager::OnVideoReward(AdsDriver*, const std::string& network) {
    App::Event().Call(EventNames::SDK::OnSendAdjustEvent, "af_rewarded");
    Log::Info("广告GetAdReward：{}", network);
    App::UI().SetInteractable(true);
    _isGetAdReward = true;
    App::Event().Call(EventNames::SDK::OnReward_video, _source, stepType::GETADREWARD, network);
}

void AdsManager::OnVideoClose(AdsDriver*, const std::string& network) {
    _interstitialTimer = 0.0f;
    Log::Info("广告Close：{}", network);
    App::UI().SetInteractable(true);
    // If the wait cannot be started, the result is delivered at once; otherwise the caller of
    // ShowRV would never get its answer.
    if (!StartRoutine(GetRewardLater()).IsRunning()) GetReward();
}

Routine AdsManager::UnlockUiLater() {
    co_await RealSeconds(kLongestUiLock);
    App::UI().SetInteractable(true);
}

// A reward reported 0.2 seconds after the close still counts. One that comes after 0.5 seconds
// finds the callback already told false, and the flag it sets is cleared when the next video
// starts.
Routine AdsManager::GetRewardLater() {
    co_await RealSeconds(kRewardGrace);
    GetReward();
}

// The flag and the callback are both taken out of the members before the call, so a callback that
// asks for another video does not have its new state overwritten on return.
void AdsManager::GetReward() {
    App::UI().SetInteractable(true);
    const bool isEarned = std::exchange(_isGetAdReward, false);
    std::exchange(_getRewardCallback, nullptr)(isEarned);
}

// One limit reached is enough. With limits of 60 and 40, timers at 25 and 40 let an interstitial
// through on the second alone. Both timers start at zero, so the first interstitial has to wait as
// well.
bool AdsManager::HasInterstitialCooledDown() const {
    return _interstitialTimer >= static_cast<float>(App::Archive().ads_start_coolingtime()) ||
           _interstitialTimer2 >= static_cast<float>(App::Archive().ads_end_coolingtime());
}

// The timer is restarted before the callback runs, so a ShowVI made from inside the callback meets
// the fresh cooldown. The source is an empty optional until a ShowVI has got past the revive
// check.
void AdsManager::EndInterstitial(stepType step) {
    App::Event().Call(EventNames::SDK::OnInterstitialAD, _interstitialAdsource, step, _interstitialNetworkName);
    _interstitialTimer = 0.0f;
    _interstitialAdCloseCallBack();
}

}  // namespace Vexa
