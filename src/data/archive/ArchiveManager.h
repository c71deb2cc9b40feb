#pragma once

#include "data/archive/PlayerArchiveData.h"
#include "data/tables/GameData.h"
#include "framework/IManager.h"

// How a ball or a trail came to be owned.
enum class PurchaseSource { Buy = 1, Lottery = 2 };

namespace Vexa {

// How the game reads and changes the player's archive: gold, strength and its refill over time, the daily reset,
// progress, what is owned and what is selected. Changes are announced on the event bus, counts by how much they
// changed. Only the operations that say so save; the rest reaches the file with the next save.
class ArchiveManager : public IManager {
public:
    using LevelsByChapter = Data::Dictionary<int, std::vector<int>>;

    struct FarthestLevel {
        int chapterId = 0;
        int bigLevelId = 0;
        int levelId = 0;
    };

    // Once a run, after the version check: the daily reset, the strength earned while away, and a save.
    void UpdateData();
    bool Save();

    int Gold() const { return Archive().Consumable->Gold; }
    int GoldInc() const { return Archive().Consumable->GoldInc; }
    int GoldDec() const { return Archive().Consumable->GoldDec; }
    int Strength() const { return Archive().Consumable->Strength; }
    // Where the refill stops; purchases and prizes may go beyond it.
    int MaxStrength() const { return Archive().Dynamic->archive_strength_max; }
    int ReviveCoin() const { return Archive().Consumable->ReviveCoin; }
    int MaxReviveCoin() const { return Archive().Consumable->MaxReviveCoin; }
    int FreeReviveCnt() const { return Archive().Consumable->FreeRevive; }
    int WatchAdsLotteryCnt() const { return Archive().Special->WatchAdsLotteryCnt; }
    int WatchAdsAwardCnt() const { return Archive().Special->WatchAdsAwardCnt; }
    bool CheckStrength() const { return Strength() > 0; }
    bool CheckRevive() const { return ReviveCoin() > 0; }

    bool IsStrengthRecovery() const { return _isStrengthRecovery; }
    // Seconds until the next point of strength.
    float StrengthRecoveryTimer() const { return _strengthRecoveryTimer; }

    // A change that would leave less than nothing is refused with false.
    bool AppendGold(int gold);
    bool AppendStrength(int strength);
    bool AppendReviveCoin(int coin);
    bool AppendReviveCoinMax(int coin);
    // Retired: always throws, since the cap is a tunable value.
    bool AppendStrengthMax(int strength);

    // Each uses up one and saves; false when none is left.
    bool ProcessFreeRevive();
    bool ProcessWatchAdsAward();
    bool ProcessWatchAdsLottery();

    // The tunable values, which DynamicData explains.
    int archive_game_revivemoney() const { return Archive().Dynamic->archive_game_revivemoney; }
    int archive_strength_recoveryinterval() const { return Archive().Dynamic->archive_strength_recoveryinterval; }
    int ads_condition_levelcnt() const { return Archive().Dynamic->ads_condition_levelcnt; }
    int ads_start_coolingtime() const { return Archive().Dynamic->ads_start_coolingtime; }
    int ads_end_coolingtime() const { return Archive().Dynamic->ads_end_coolingtime; }

    int LastSelectRole() const { return Archive().Preference->LastSelectRole; }
    int LastSelectTrail() const { return Archive().Preference->LastSelectTrail; }
    int LastSelectChapter() const { return Archive().Preference->LastSelectChapter; }
    int LastSelectLevel() const { return Archive().Preference->LastSelectLevel; }
    int LastSelectChapterActivity() const { return Archive().Preference->LastSelectChapterActivity; }
    int LastSelectLevelActivity() const { return Archive().Preference->LastSelectLevelActivity; }
    void SetLastSelectRole(int id);
    void SetLastSelectTrail(int id);
    void SetLastSelectChapter(int id) { Archive().Preference->LastSelectChapter = id; }
    void SetLastSelectLevel(int id) { Archive().Preference->LastSelectLevel = id; }
    void SetLastSelectChapterActivity(int id) { Archive().Preference->LastSelectChapterActivity = id; }
    void SetLastSelectLevelActivity(int id) { Archive().Preference->LastSelectLevelActivity = id; }

    // The ids of the unlocked, or of the locked, chapters of a kind.
    std::vector<int> UnlockChapter(bool isActivity) const;
    std::vector<int> LockChapter(bool isActivity) const;
    bool IsChapterUnlock(int chapterId) const { return Archive().Pass->IsChapterUnlock(chapterId); }
    // False when it is no chapter of that kind, or is unlocked already.
    bool UnlockChapter(int chapter, bool isActivity);
    void UnlockChapter(int) = delete;  // An id would silently become the flag.

    // The levels that can be selected: those passed, and the first of the big level that they have opened.
    LevelsByChapter GetVaildChapterAndLevel(bool isActivity) const;
    bool IsInVaildChapterAndLevel(int chapter, int level, bool isActivity) const;
    // The levels that have been entered.
    LevelsByChapter GetAttainChapterAndLevel(bool isActivity) const;
    bool IsInAttainChapterAndLevel(int chapter, int level, bool isActivity) const;
    bool IsInPassChapterAndLevel(int chapter, int level) const;
    bool IsBigLevelComplete(int chapterId, int bigLevelId) const;
    // The highest level entered in the highest unlocked main chapter.
    FarthestLevel GetFarthestChapterLevel() const;

    // Mind the order: these two take the level first.
    void AppendAttainLevel(int level, int chapter);
    // True when the level had not been passed before. Throws when there is no such chapter of that kind.
    bool AppendCompleteLevel(int level, int chapter, bool isActivity);

    const std::vector<int>& PurchasedItemIDs() const { return *Archive().Purchase->PurchasedItemIDs; }
    // The goods that sell what is owned, in the order it was acquired.
    std::vector<const Data::GoodsData*> GetPurchasedGoods() const;
    std::vector<const Data::GoodsData*> GetPurchasedGoods(Data::ItemType itemType) const;
    bool IsPurchased(int goodsId) const;
    // Throws when the item is owned already.
    void AppendPurchaseItem(const Data::ItemData& item, PurchaseSource source);

private:
    static Data::PlayerArchiveData& Archive();

    void OnFrame() override;

    void ResetDaily();
    void CatchUpStrength();

    bool _isInit = false;
    bool _isStrengthRecovery = false;
    float _strengthRecoveryTimer = 0.0f;
};

}  // namespace Vexa
