// All that the game keeps about the player between runs. An optional is empty where the file has null or nothing;
// after Check, every part and collection exists. A tick is 100 ns of the local calendar, counted from the year 1.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/Dictionary.h"
#include "data/statistics/Challenge.h"

namespace Vexa::Data {

// What a new player starts with, and what an upgrade selects again.
inline constexpr int kDefaultRole = 1;
inline constexpr int kDefaultTrail = 101;
inline constexpr int kFirstChapter = 1;

// Changes a count, stopping at the largest int. False, with nothing changed, when it would fall below 0.
bool ChangeCount(int& count, int change);

// What the player last chose in the menus.
struct PreferenceData {
    void Check() {}  // Any selection stands.

    int LastSelectChapter = 0;
    int LastSelectLevel = 0;
    int LastSelectRole = 0;
    int LastSelectTrail = 0;
    int LastSelectChapterActivity = 0;
    int LastSelectLevelActivity = 0;
};

// How far the player has come.
struct PassData {
    template <class Entry>
    using ByChapter = std::optional<Dictionary<int, std::optional<std::vector<Entry>>>>;

    void Check();
    // False when it is unlocked already.
    bool UnlockChapter(int chapterId);
    bool IsChapterUnlock(int chapterId) const;

    // Level ids; none for a chapter without an entry.
    const std::vector<int>& PassedLevels(int chapterId) const;
    const std::vector<int>& AttainedLevels(int chapterId) const;
    // False when the level was recorded already.
    bool AddPassedLevel(int chapterId, int levelId);
    bool AddAttainedLevel(int chapterId, int levelId);

    ByChapter<int> PassChapterLevel;              // in the order they were first passed
    std::optional<std::vector<int>> PassChapter;  // the unlocked chapters
    ByChapter<int> AttainChapterLevel;            // entered at least once
    ByChapter<LevelChallengeData> ChapterLevelChallenge;
};

// A chapter's progress as two high-water marks, which PassData's lists have replaced. No file holds one.
struct PassChapterData {
    int TopLevel = 0;
    int TopCPLevel = 0;
};

struct PurchaseData {
    void Check();

    std::optional<std::vector<int>> PurchasedItemIDs;  // the balls and trails owned
};

struct ConsumableData {
    void Check();
    // Adds or takes gold, and keeps the totals. False, with nothing changed, when there is too little.
    bool ChangeGold(int change);

    int Strength = 0;
    int MaxStrength = 0;  // retired in 3.8.6 for archive_strength_max
    int Gold = 0;
    int ReviveCoin = 0;
    int MaxReviveCoin = 0;  // what the daily reset refills to
    int GoldInc = 0;        // all gold ever gained
    int GoldDec = 0;        // all gold ever spent
    std::optional<Dictionary<int, int>> Skills;
    int FreeRevive = 0;
};

// Timer marks and daily counters.
struct SpecialData {
    void Check() {}  // Any mark or count stands.

    std::int64_t LastRecoveryStrengthTick = 0;    // the start of the refill's current interval
    std::int64_t LastRecoveryReviveCoinTick = 0;  // the daily mark up to 3.0.19
    bool DailyRewardComplete = false;
    int WatchAdsLotteryCnt = 0;  // draws for a video left today
    int WatchAdsAwardCnt = 0;    // gold rewards for a video left today
    std::int64_t LastDailyRestoreTick = 0;
    int LotteryCnt = 0;
};

// Tunable values. Times are in seconds.
struct DynamicData {
    // Gives each value that is 0 or less its default.
    void Check();
    std::string ToString() const;

    int archive_game_revivemoney = 0;
    int archive_strength_recoveryinterval = 0;
    int archive_strength_max = 0;
    int ads_condition_levelcnt = 0;  // level transitions between two interstitials
    int ads_start_coolingtime = 0;   // from the end of one interstitial to the next
    int ads_end_coolingtime = 0;     // from any ad to the next interstitial
};

struct PlayerArchiveData {
    // The archive of a first start.
    static PlayerArchiveData CreateDefault();

    // The repair after every load: makes what is missing, and removes nothing.
    void Check();
    // Selects the default ball and trail, and the very first level.
    void SetSelectLastChapterAndBigLevel();
    // Whether every level of that big level has been passed.
    bool IsBigLevelComplete(int chapterId, int bigLevelId) const;

    std::optional<PreferenceData> Preference;
    std::optional<PassData> Pass;
    std::optional<PurchaseData> Purchase;
    std::optional<ConsumableData> Consumable;
    std::optional<SpecialData> Special;
    std::optional<std::string> Version;  // of the app that made or last upgraded the archive
    std::optional<std::string> DeviceID;
    std::optional<DynamicData> Dynamic;
};

}  // namespace Vexa::Data
