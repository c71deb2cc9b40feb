/*
 * Sends play events under Guarded, through Track to the analytics service and through
 * LogSocialEvent to the social one, so that a failure in either does not reach the game. One
 * component holds the shared place in TheLogger: inst() finds or makes it, and OnCreate turns away
 * a second one. The session store carries a game's counters from LogGameStart through purchases to
 * LogGameEnd. App time is measured beside this, from BeginSession to EndSession, on start, pause,
 * resume and quit.
 */
#include "services/analytics/OVALog.h"

#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "services/ServiceSettings.h"
#include "services/ads/AdsRequestHelper.h"
#include "services/analytics/OVAnalytics.h"
#include "services/sdk/SocialSdk.h"

using namespace engine;

namespace {

constexpr std::string_view kWhere = "the play-analytics logger";

// inst() and OnCreate both work on this one reference, so whichever comes first settles which
// component is the logger.
struct TheLogger : System {
    Ref<OVALog> instance;
};

// Guarded has to run the lambda before it returns, because the lambda refers to this function's
// own parameters.
void Track(const std::string& eventName, Properties properties = {}) {
    Guarded(kWhere, [&] { Orvanta::OVAnalytics::OV().track(eventName, std::move(properties)); });
}

void LogSocialEvent(const std::string& name, const Properties& parameters) {
    Guarded(kWhere, [&] { SocialSdk::Current().LogAppEvent(name, parameters); });
}

// Serves video and interstitial ads alike, as both placement enumerations have a NULL_. What is
// not known is left out rather than sent empty: CLICK with no placement, network or reason gives
// one property, the action.
template <class Placement, class Step>
Properties DescribeAd(Placement placement, Step action, const OVALog::OptionalText& network,
                      const OVALog::OptionalText& reason) {
    Properties properties{{"action", Properties::NameOf(action)}};
    if (network) properties.Add("network", *network);
    if (placement != Placement::NULL_) properties.Add("placement", Properties::NameOf(placement));
    if (reason) properties.Add("result", *reason);
    return properties;
}

}  // namespace

// Tries the remembered logger, then one in the scene, then the template. OnCreate fills the same
// reference, so a new logger may already be in it when the assignment here comes. If making it
// throws, nothing is assigned here, and a later call that finds the reference empty tries again.
Ref<OVALog> OVALog::inst() {
    Ref<OVALog>& instance = GetSystem<TheLogger>().instance;
    if (!instance) instance = Scene::FindComponent<OVALog>();
    if (!instance) {
        Guarded(kWhere,
                [&] { instance = Instantiate(ServiceSettings::Get().analyticsLogger)->GetComponent<OVALog>(); });
    }
    return instance;
}

void OVALog::LogGameStart(bool isChallenge) {
    _timePlayed = 0;
    _dataStore.clearAll();
    Track("game_start", {{"is_challenge", isChallenge}});
}

// Reads the counters without clearing them; that waits for the next LogGameStart.
void OVALog::LogGameEnd(GameEndReason reason, int currentScore) {
    Properties properties{{"end_type", Properties::NameOf(reason)},
                          {"duration", _timePlayed},
                          {"score", currentScore},
                          {"used_charger_count", _dataStore.usedCharger.Get()},
                          {"used_collector_count", _dataStore.usedCollector.Get()},
                          {"used_smasher_count", _dataStore.usedSmasher.Get()},
                          {"exchange_charger_count", _dataStore.boughtCharger.Get()},
                          {"exchange_collector_count", _dataStore.boughtCollector.Get()},
                          {"exchange_smasher_count", _dataStore.boughtSmasher.Get()}};
    for (const std::string product : SessionStorage::kGemProducts) {
        properties.Add("iap_" + product, _dataStore.getIap(product));
    }
    // Both lists look up their counts in the same way, from what LogIAP stored; the prefix alone
    // tells them apart, so a product x becomes iap_x above and iap_ig_x here.
    for (const std::string product : SessionStorage::kOtherProducts) {
        properties.Add("iap_ig_" + product, _dataStore.getIap(product));
    }
    properties.Add("iap_currency", _dataStore.iapIgCurrency.Get());
    properties.Add("iap_price", _dataStore.iapIgTotal.Get());
    properties.Add("revival_times", _dataStore.revivalTimes.Get());
    properties.Add("has_interstitial", AdsRequestHelper::getInterstitialAdapter(0)->isLoaded());
    Track("game_end", std::move(properties));
}

// The event and the social service get the cost as a double, the stored totals get a float. The
// count by product and the two Ig values are what LogGameEnd reads back.
void OVALog::LogIAP(const std::string& product, const std::string& currency, double cost) {
    Track("iap", {{"iap_product_id", product}, {"iap_currency", currency}, {"iap_price", cost}});

    _dataStore.iapTotal.Add(static_cast<float>(cost));
    _dataStore.iapCurrency.Set(currency);
    _dataStore.iapIgTotal.Add(static_cast<float>(cost));
    _dataStore.iapIgCurrency.Set(currency);
    _dataStore.setIap(product, _dataStore.getIap(product) + 1);
    Guarded(kWhere, [&] { SocialSdk::Current().LogPurchase(cost, currency, {{SocialSdk::kContentId, product}}); });
}

void OVALog::LogCompletedTutorialEvent(TutorialType type, bool success) {
    LogSocialEvent(SocialSdk::kCompletedTutorial,
                   {{SocialSdk::kContentId, Properties::NameOf(type)}, {SocialSdk::kSuccess, success ? 1 : 0}});
}

// Type and number are joined into one text: RANK and 3 give RANK3.
void OVALog::LogAchievedLevelEvent(LevelType type, int level) {
    LogSocialEvent(SocialSdk::kAchievedLevel, {{SocialSdk::kLevel, Properties::NameOf(type) + std::to_string(level)}});
}

void OVALog::LogVideoAds(VideoAdsPlacement placement, VideoAdsAction action, const OptionalText& network,
                         const OptionalText& reason) {
    Track("video_ads", DescribeAd(placement, action, network, reason));
}

void OVALog::LogInterstitialAds(InterstitialAdsPlacement placement, InterstitialAdsAction action,
                                const OptionalText& network, const OptionalText& reason) {
    Track("interstitial", DescribeAd(placement, action, network, reason));
}

void OVALog::LogGems(const std::string& action, int count) {
    Track("gems", {{"action", action}, {"count", count}});
}

void OVALog::PressButton(ButtonName button, ButtonResult result) {
    Track("video_ads_click",
          {{"button_name", Properties::NameOf(button)}, {"button_status", Properties::NameOf(result)}});
}

void OVALog::LogVideoBlock(VideoBlockAction action) {
    Track("video_block", {{"step", Properties::NameOf(action)}});
}

void OVALog::LogPiggyBankBuy(int count, PiggyBankUI ui, bool finished) {
    Track("piggy_bank", {{"action", finished ? "PURCHASE" : "PURCHASE_CLICK"},
                         {"count", count},
                         {"source", Properties::NameOf(ui)},
                         {"placement", Properties::NameOf(_currentScene)}});
}

void OVALog::LogPiggyBankTimeout(int count) {
    Track("piggy_bank", {{"action", "TIMEOUT"}, {"count", count}, {"placement", Properties::NameOf(_currentScene)}});
}

void OVALog::ReportDebug(const std::string& sType, const std::string& sFrom, const std::string& sStackTrace) {
    Track("debug", {{"type", sType}, {"from", sFrom}, {"stacktrace", sStackTrace}});
}

// inst() may have stored this very component already, so a filled reference is a reason to go only
// when it holds another one.
void OVALog::OnCreate() {
    Ref<OVALog>& instance = GetSystem<TheLogger>().instance;
    if (instance && instance != this) {
        SetEnabled(false);  // It must not report a start in the frame that it has left.
        Owner().Destroy();
        return;
    }
    Owner().SetPersistent(true);
    instance = this;
}

void OVALog::OnStart() {
    _timePlayed = _dataStore.timePlayed.Get();
    BeginSession();
}

void OVALog::OnAppPause(bool isPaused) {
    if (isPaused) {
        EndSession();
    } else {
        BeginSession();
    }
}

void OVALog::BeginSession() {
    _appStartTime = Time::RealNow();
    Track("app_start");
}

// The duration counts from the last BeginSession and loses its fraction: 59.8 seconds are sent as
// 59. OnStart reads the stored time back.
void OVALog::EndSession() {
    Track("app_end", {{"duration", static_cast<int>(Time::RealNow() - _appStartTime)}});
    _dataStore.timePlayed.Set(_timePlayed);
}
