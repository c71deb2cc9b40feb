/*
 * Translates game events into analytics: InitEvent ties handlers to bus events, a handler lays out
 * named properties, and Track sends them to the analytics service and writes them to the log. The
 * handlers for the end of a level are passed no figures; they read the battle's statistics as they
 * stand at the call. Attribution milestones travel as a name on the bus, which SendAdjustEvent
 * turns into a token. Spent strength is kept between events: OnStrengthChanged adds to it, and
 * TrackStrengthExpend reports and clears it at a pause or quit.
 */
#include "services/analytics/AnalyticsManager.h"

#include "battle/BattleManager.h"
#include "data/archive/ArchiveManager.h"
#include "data/statistics/BigLevelStatistics.h"
#include "engine/platform/Log.h"
#include "framework/App.h"
#include "framework/events/EventManager.h"
#include "services/ServiceSettings.h"
#include "services/analytics/OVAnalytics.h"
#include "services/sdk/SocialSdk.h"

using namespace engine;

namespace Vexa {
namespace {

// Whoever has won this level is through the tutorial.
constexpr int kTutorialChapter = 1;
constexpr int kLastTutorialLevel = 5;

using Text = const std::string&;

// An event sent before OV().Init() has succeeded is dropped there, yet it still shows in the log,
// so a log line is no proof of delivery.
void Track(Text name, const Properties& properties = {}) {
    Orvanta::OVAnalytics::OV().track(name, properties);
    AnalyticsManager::DebugLog(properties, name);
}

// Uses the enumerators' names, so that a bool result reads the same in the back end as the
// resultType of the other events.
std::string ResultName(bool isSuccess) {
    return Properties::NameOf(isSuccess ? resultType::SUCCESS : resultType::FAIL);
}

// OV().Init() catches its own failures, so the social service is still started after one. A
// std::exception from the social service ends here, and OnInit goes on to app_start; the last log
// line written tells how far the start got.
void SDKsInit() {
    try {
        Log::Info("SDKInitStart");
        Orvanta::OVAnalytics::OV().Init();
        Log::Info("OVAInitOver");
        SocialSdk::Current().Init();
        Log::Info("SocialInitOver");
        Log::Info("SDKInitOver");
    } catch (const std::exception& error) {
        Log::Warning("SDKInitError Exception: {0}", error.what());
    }
}

// The catalogue. The order of an event's properties is part of what the back end receives.

void OnInstall() {
    Log::Info("App.Install");
    Track("first_active");
}

void OnGameStart(Text source, int chapterId, int bigLevelId) {
    Track("game_start", {{"source", source}, {"chapter_id", chapterId}, {"big_level_id", bigLevelId}});
}

void OnBackMain(int chapterId, int levelStart, int levelEnd, int bigLevelStart, int bigLevelEnd, Text source,
                Text redDot) {
    Track("back_main", {{"chapter_id", chapterId},
                        {"level_start", levelStart},
                        {"level_end", levelEnd},
                        {"big_level_start", bigLevelStart},
                        {"big_level_end", bigLevelEnd},
                        {"source", source},
                        {"red_dot", redDot}});
}

// The parameters stand in the order of the bus event, not in that of the properties. Many
// neighbours share a type, so a swap of two would compile and send wrong figures.
void OnRevival(Text adState, Text freeState, Text coinState, int coinCost, int coinLeft, resultType result, Text type,
               int chapterId, int bigLevelId, int levelId) {
    Track("revival", {{"chapter_id", chapterId},
                      {"big_level_id", bigLevelId},
                      {"level_id", levelId},
                      {"ad_states", adState},
                      {"free_states", freeState},
                      {"coin_states", coinState},
                      {"coin_cost", coinCost},
                      {"coin_left", coinLeft},
                      {"result", Properties::NameOf(result)},
                      {"type", type}});
}

void OnStore(int coreId, int trailId, int coinLeft, int levelId, int bigLevelId, int chapterId) {
    Track("store", {{"chapter_id", chapterId},
                    {"level_id", levelId},
                    {"big_level_id", bigLevelId},
                    {"core_id", coreId},
                    {"trail_id", trailId},
                    {"coin_left", coinLeft}});
}

void OnStrength(Text adState, Text coinState, Text source, resultType result, Text type, int coinCost) {
    Track("strength", {{"ad_states", adState},
                       {"coin_states", coinState},
                       {"source", source},
                       {"result", Properties::NameOf(result)},
                       {"type", type},
                       {"coin_cost", coinCost}});
}

void OnRewardVideo(Text source, stepType step, Text network) {
    Track("reward_video", {{"source", source}, {"step", Properties::NameOf(step)}, {"network", network}});
}

// There is no source until an interstitial has been offered.
void OnInterstitialAD(const std::optional<std::string>& source, stepType step, Text network) {
    Track("interstitialAD",
          {{"source", Properties::OrNull(source)}, {"step", Properties::NameOf(step)}, {"network", network}});
}

// The cast of the time drops its fraction: a PlayTime of 12.9 is sent as 12.
void OnLevelEnd() {
    const Data::LevelStatistics& level = App::Battle().CurrentLevelStatistics();
    Track("level_end", {{"result", ResultName(level.IsSuccess)},
                        {"time", static_cast<int>(level.PlayTime)},
                        {"dead_times", level.PlayerDieCnt},
                        {"chapter_id", level.ChapterID},
                        {"big_level_id", App::Battle().BigLevelStatistics().BigLevelID},
                        {"level_id", level.LevelID}});
}

// The number of entries is derived from the deaths: a death counts as one entry, and a win adds
// the one that ended well. Three deaths and a win make 4; three deaths without a win make 3.
void OnBigLevelEnd() {
    const Data::BigLevelStatistics& bigLevel = App::Battle().BigLevelStatistics();
    const bool isSuccess = bigLevel.AllLevelSuccess();
    Track("big_level_end", {{"result", ResultName(isSuccess)},
                            {"coin_earned", App::Archive().GoldInc()},
                            {"coin_left", App::Archive().Gold()},
                            {"core_number", bigLevel.RoleID},
                            {"dead_times", bigLevel.PlayerDieCnt()},
                            {"chapter_id", bigLevel.ChapterID},
                            {"big_level_id", bigLevel.BigLevelID},
                            {"level_id", App::Battle().CurrentLevelStatistics().LevelID},
                            {"enter_times", bigLevel.PlayerDieCnt() + (isSuccess ? 1 : 0)}});
}

// Matches one level exactly, so chapter 1, level 5 gives the milestone and level 6 does not. The
// bus carries it back to SendAdjustEvent, which InitEvent has registered.
void OnCompleteLevel(int chapterId, int levelId, int /*unlockedChapterId*/) {
    if (chapterId == kTutorialChapter && levelId == kLastTutorialLevel) {
        App::Event().Call(EventNames::SDK::OnSendAdjustEvent, "af_tutorial");
    }
}

}  // namespace

// The listeners come first, so that events raised while the services start are heard. app_start
// has to wait for SDKsInit, as OVAnalytics drops what it is given before it runs.
void AnalyticsManager::OnInit() {
    InitEvent();
    SDKsInit();
    Track("app_start");
}

void AnalyticsManager::OnRemove() {
    Track("app_end", {{"duration", static_cast<int>(Time::RealNow())}});
}

void AnalyticsManager::SendAdjustEvent(const std::string& eventName) {
    Log::Info("VexaSDK SendAdjustEvent:{}", eventName);
    const auto& tokens = ServiceSettings::Get().attributionEventTokens;
    AttributionSdk::Current().TrackEvent(tokens.contains(eventName) ? tokens.at(eventName) : "");
}

void AnalyticsManager::DebugLog(const Properties& properties, const std::string& name) {
    std::string lines;
    for (const auto& [key, value] : properties) lines += fmt::format("{}:{}\n", key, Properties::PlainText(value));
    Log::Info("VexaSDK <color=red>{}</color>\n{}", name, lines);
}

// Going to the background closes a stretch of counting; coming back reports nothing. The text
// means "application paused" and goes to the log alone.
void AnalyticsManager::OnAppPause(bool isPaused) {
    if (isPaused) TrackStrengthExpend("应用程序暂停");
}

void AnalyticsManager::OnAppQuit() {
    TrackStrengthExpend("应用程序退出");
}

void AnalyticsManager::InitEvent() {
    EventManager& bus = App::Event();
    bus.Add(EventNames::App::Install, this, &OnInstall);
    bus.Add(EventNames::SDK::OnGame_start, this, &OnGameStart);
    bus.Add(EventNames::SDK::OnBack_main, this, &OnBackMain);
    bus.Add(EventNames::SDK::OnRevival, this, &OnRevival);
    bus.Add(EventNames::SDK::OnStore, this, &OnStore);
    bus.Add(EventNames::SDK::OnStrength, this, &OnStrength);
    bus.Add(EventNames::SDK::OnReward_video, this, &OnRewardVideo);
    bus.Add(EventNames::SDK::OnInterstitialAD, this, &OnInterstitialAD);
    bus.Add(EventNames::Game::LevelEnd, this, &OnLevelEnd);
    bus.Add(EventNames::Game::BigLevelEnd, this, &OnBigLevelEnd);
    bus.Add(EventNames::Archive::CompleteLevel, this, &OnCompleteLevel);
    bus.Add(EventNames::SDK::OnSendAdjustEvent, this, &AnalyticsManager::SendAdjustEvent);
    bus.Add(EventNames::Archive::Strength, this, &AnalyticsManager::OnStrengthChanged);
}

// Gains are reported but not summed, so a refill cannot hide what was spent: changes of -5, +3 and
// -2 leave the sum at -7.
void AnalyticsManager::OnStrengthChanged(int change) {
    if (change < 0) _expendStrengthSum += change;
    Track("strength_changed",
          {{"strength_changed_value", change}, {"strength_changed_surplusvalue", App::Archive().Strength()}});
}

// The sum goes out with its negative sign, and an event is sent even when nothing was spent. The
// time runs from the previous report, or for the first one from clock zero: with the last report
// at 100 and the clock at 160, it is 60.
void AnalyticsManager::TrackStrengthExpend(std::string_view occasion) {
    const auto seconds = static_cast<float>(Time::Now() - _lastPauseTime);
    Log::Info("{}:{}-{}", occasion, seconds, _expendStrengthSum);
    Track("strength_expend", {{"strength_expend_value", _expendStrengthSum}, {"strength_expend_time", seconds}});
    // Cleared after the event has read it; otherwise 0 would be sent.
    _expendStrengthSum = 0;
    _lastPauseTime = Time::Now();
}

}  // namespace Vexa
