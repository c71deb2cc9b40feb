#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "services/analytics/SessionStorage.h"

// A play-analytics logger with a vocabulary of its own: games, purchases, ads, gems and buttons. While an object
// carries it, it reports each stretch that the app spends in the foreground. None of its operations throws.
class OVALog : public engine::Component {
public:
    // Events hold these by name. NULL_ is "no placement", and is never sent.
    enum class GameEndReason { RESTART, EXIT, GAMEOVER };
    enum class TutorialType { FIRST_PLAY, SECOND_PLAY, REVIVAL, REWARD_BLOCK_WATCH };
    enum class LevelType { IN_GAME_LEVEL, RANK };
    enum class VideoAdsAction { REQUEST, IMPRESSION, REWARDED, CLOSE, CLICK };
    enum class VideoAdsPlacement { NULL_, MAIN_SCREEN, VIDEO_IN_GAME_1, VIDEO_IN_GAME_2, VIDEO_IN_GAME_3 };
    enum class InterstitialAdsAction { REQUEST, IMPRESSION, CHANCE, CLOSE, CLICK };
    enum class InterstitialAdsPlacement { NULL_, GAME_OVER };
    enum class BoosterType { SMASHER = 1, CHARGER, COLLECTOR };
    enum class SceneName { HOME, IN_GAME, RESULT_IN_GAME };
    enum class ButtonName { ELIXIR_HOME, ELIXIR_IN_GAME, REVIVE_WATCH, PRESENT_BLOCK };
    enum class ButtonResult { SUCCESS, BUSY, UNAVAILABLE, PENDING };
    enum class VideoBlockAction { SHOW_BLOCK, MATCH_BLOCK, COLLECT, TIMEOUT };
    enum class PiggyBankSource { GAMEOVER, VIDEO_BLOCK };
    enum class PiggyBankUI { PANEL, STORE };

    using OptionalText = std::optional<std::string>;

    // The one logger, made from its template if need be. Empty, with an error logged, when that fails.
    static engine::Ref<OVALog> inst();

    // Clears the counters of the last game.
    void LogGameStart(bool isChallenge);
    void LogGameEnd(GameEndReason reason, int currentScore);
    void LogIAP(const std::string& product, const std::string& currency, double cost);
    // These two go to the social service alone.
    void LogCompletedTutorialEvent(TutorialType type, bool success);
    void LogAchievedLevelEvent(LevelType type, int level);

    void LogVideoAds(VideoAdsPlacement placement, VideoAdsAction action, const OptionalText& network,
                     const OptionalText& reason);
    void LogInterstitialAds(InterstitialAdsPlacement placement, InterstitialAdsAction action,
                            const OptionalText& network, const OptionalText& reason);
    void LogGems(const std::string& action, int count);
    void PressButton(ButtonName button, ButtonResult result);
    void LogVideoBlock(VideoBlockAction action);
    void LogPiggyBankBuy(int count, PiggyBankUI ui, bool finished);
    void LogPiggyBankTimeout(int count);
    void ReportDebug(const std::string& sType, const std::string& sFrom, const std::string& sStackTrace);
    void LogTest() {}

private:
    void OnCreate() override;
    void OnStart() override;
    void OnAppPause(bool isPaused) override;
    void OnAppQuit() override { EndSession(); }

    void BeginSession();
    void EndSession();

    SessionStorage _dataStore;
    int _timePlayed = 0;
    SceneName _currentScene = SceneName::HOME;
    double _appStartTime = 0.0;  // real seconds, at the last resume
};
