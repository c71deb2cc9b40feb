// The members of the archive file. Players' files hold these names and numbers: never change one.
#pragma once

#include "data/archive/PlayerArchiveData.h"
#include "data/format/Members.h"

namespace Vexa::Data {

// The number is what ReadMessage in BinaryArchive.cpp compares with a field's tag. A member
// without one counts as 0 there, which no tag can be, so the two activity selections keep their
// initial values when an archive comes from the binary form.
void ForEachMember(Is<PreferenceData> auto& part, auto&& member) {
    member("LastSelectChapter", part.LastSelectChapter, 1);
    member("LastSelectLevel", part.LastSelectLevel, 2);
    member("LastSelectRole", part.LastSelectRole, 3);
    member("LastSelectTrail", part.LastSelectTrail, 4);
    member("LastSelectChapterActivity", part.LastSelectChapterActivity);
    member("LastSelectLevelActivity", part.LastSelectLevelActivity);
}

void ForEachMember(Is<LevelChallenge> auto& entry, auto&& member) {
    member("ID", entry.ID, 1);
    member("Success", entry.Success, 2);
    member("Value", entry.Value, 3);
}

void ForEachMember(Is<LevelChallengeData> auto& entry, auto&& member) {
    member("BigLevelID", entry.BigLevelID, 1);
    member("Challenges", entry.Challenges, 2);
    member("BestPassTime", entry.BestPassTime, 3);
    member("Passed", entry.Passed, 4);
}

// In the binary form PassChapter may come packed or as single numbers. The other three come as one
// message per chapter, with key 1 and value 2; should a chapter come twice, its later entry
// replaces the earlier.
void ForEachMember(Is<PassData> auto& part, auto&& member) {
    member("PassChapterLevel", part.PassChapterLevel, 1);
    member("PassChapter", part.PassChapter, 2);
    member("AttainChapterLevel", part.AttainChapterLevel, 3);
    member("ChapterLevelChallenge", part.ChapterLevelChallenge, 4);
}

void ForEachMember(Is<PurchaseData> auto& part, auto&& member) {
    member("PurchasedItemIDs", part.PurchasedItemIDs, 1);
}

void ForEachMember(Is<ConsumableData> auto& part, auto&& member) {
    member("Strength", part.Strength, 1);
    // ArchiveManager::MaxStrength() takes the cap from archive_strength_max instead, so changing
    // this value does not move the limit it reports.
    member("MaxStrength", part.MaxStrength, 2);
    member("Gold", part.Gold, 3);
    member("ReviveCoin", part.ReviveCoin, 4);
    member("MaxReviveCoin", part.MaxReviveCoin, 5);
    member("GoldInc", part.GoldInc, 6);
    member("GoldDec", part.GoldDec, 7);
    member("Skills", part.Skills, 8);
    member("FreeRevive", part.FreeRevive);
}

void ForEachMember(Is<SpecialData> auto& part, auto&& member) {
    member("LastRecoveryStrengthTick", part.LastRecoveryStrengthTick, 1);
    member("LastRecoveryReviveCoinTick", part.LastRecoveryReviveCoinTick, 2);
    member("DailyRewardComplete", part.DailyRewardComplete, 3);
    member("WatchAdsLotteryCnt", part.WatchAdsLotteryCnt);
    member("WatchAdsAwardCnt", part.WatchAdsAwardCnt);
    // Not in the binary form: FixedPlayerArchive copies LastRecoveryReviveCoinTick, number 2, into
    // it for archives up to 3.0.19.
    member("LastDailyRestoreTick", part.LastDailyRestoreTick);
    member("LotteryCnt", part.LotteryCnt);
}

// Nothing here has a number, and neither has Dynamic below, so a binary archive arrives without
// this part and PlayerArchiveData::Check() has to make it.
void ForEachMember(Is<DynamicData> auto& part, auto&& member) {
    member("archive_game_revivemoney", part.archive_game_revivemoney);
    member("archive_strength_recoveryinterval", part.archive_strength_recoveryinterval);
    member("archive_strength_max", part.archive_strength_max);
    member("ads_condition_levelcnt", part.ads_condition_levelcnt);
    member("ads_start_coolingtime", part.ads_start_coolingtime);
    member("ads_end_coolingtime", part.ads_end_coolingtime);
}

void ForEachMember(Is<PlayerArchiveData> auto& archive, auto&& member) {
    member("Preference", archive.Preference, 1);
    member("Pass", archive.Pass, 2);
    member("Purchase", archive.Purchase, 3);
    member("Consumable", archive.Consumable, 4);
    member("Special", archive.Special, 5);
    // UpdateToNew falls back on this when the old version it was given is null, to tell which
    // repairs are still due.
    member("Version", archive.Version, 6);
    member("DeviceID", archive.DeviceID);
    member("Dynamic", archive.Dynamic);
}

}  // namespace Vexa::Data
