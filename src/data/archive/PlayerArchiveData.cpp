/*
 * Creates, completes and changes the archive in memory. Parts and lists are optional, since a file
 * may lack them: the Check methods make the missing ones, the adding methods make what they need
 * on the way, and the reading methods take a missing one as empty. AddOnce keeps an id from
 * entering a list twice, and ChangeCount keeps the counts it changes between zero and the largest
 * int. IsBigLevelComplete sets the passed levels against the game's tables, so it needs
 * App::Data().
 */
#include "data/archive/PlayerArchiveData.h"

#include <limits>

#include "data/DataManager.h"
#include "data/archive/IdList.h"
#include "data/format/Serializer.h"
#include "data/settings/GlobalData.h"
#include "engine/platform/Platform.h"
#include "engine/time/Time.h"
#include "framework/App.h"

using namespace engine;

namespace Vexa::Data {
namespace {

constexpr DynamicData kDefaultTuning{.archive_game_revivemoney = 80,
                                     .archive_strength_recoveryinterval = 300,
                                     .archive_strength_max = 5,
                                     .ads_condition_levelcnt = 3,
                                     .ads_start_coolingtime = 60,
                                     .ads_end_coolingtime = 30};

// The value, which is first made if it is missing.
template <class T>
T& Ensure(std::optional<T>& value) {
    return value ? *value : value.emplace();
}

// The first loop makes a list for each unlocked chapter; the second fills entries of other
// chapters that came without one.
template <class Entry>
void EnsureLists(PassData::ByChapter<Entry>& lists, const std::vector<int>& chapters) {
    Ensure(lists);
    for (const int chapter : chapters) Ensure((*lists)[chapter]);
    for (auto& [chapter, list] : *lists) Ensure(list);
}

const std::vector<int>& LevelsOf(const PassData::ByChapter<int>& lists, int chapterId) {
    // Static, so that the returned reference outlives the call.
    static const std::vector<int> kNone;
    const auto* list = lists ? lists->Find(chapterId) : nullptr;
    return list && *list ? **list : kNone;
}

}  // namespace

bool ChangeCount(int& count, int change) {
    // Summed in 64 bits, where two ints cannot overflow. From 50, a change of -80 is refused and
    // leaves the count as it was; a sum beyond the largest int stops there.
    const std::int64_t result = std::int64_t{count} + change;
    if (result < 0) return false;
    count = static_cast<int>(std::min<std::int64_t>(result, std::numeric_limits<int>::max()));
    return true;
}

void PassData::Check() {
    const std::vector<int>& chapters = Ensure(PassChapter);
    EnsureLists(PassChapterLevel, chapters);
    EnsureLists(AttainChapterLevel, chapters);
    EnsureLists(ChapterLevelChallenge, chapters);
}

bool PassData::UnlockChapter(int chapterId) {
    if (!AddOnce(Ensure(PassChapter), chapterId)) return false;
    // Gives the new chapter its empty lists, which DropRemovedLevels dereferences and
    // IsBigLevelComplete looks for.
    Check();
    return true;
}

bool PassData::IsChapterUnlock(int chapterId) const {
    return PassChapter && Contains(*PassChapter, chapterId);
}

const std::vector<int>& PassData::PassedLevels(int chapterId) const {
    return LevelsOf(PassChapterLevel, chapterId);
}

const std::vector<int>& PassData::AttainedLevels(int chapterId) const {
    return LevelsOf(AttainChapterLevel, chapterId);
}

bool PassData::AddPassedLevel(int chapterId, int levelId) {
    return AddOnce(Ensure(Ensure(PassChapterLevel)[chapterId]), levelId);
}

bool PassData::AddAttainedLevel(int chapterId, int levelId) {
    return AddOnce(Ensure(Ensure(AttainChapterLevel)[chapterId]), levelId);
}

void PurchaseData::Check() {
    Ensure(PurchasedItemIDs);
}

void ConsumableData::Check() {
    Ensure(Skills);
}

bool ConsumableData::ChangeGold(int change) {
    if (!ChangeCount(Gold, change)) return false;
    // Gold of 50 with -30 becomes 20, and GoldDec grows by 30. The lowest int, whose opposite does
    // not fit, never reaches abs: even the largest Gold would fall below zero and be refused
    // above.
    ChangeCount(change > 0 ? GoldInc : GoldDec, std::abs(change));
    return true;
}

void DynamicData::Check() {
    // A new tunable value belongs in this list and in kDefaultTuning. Zero counts as missing, so
    // it cannot be a setting: an archive_strength_max of 0 becomes 5.
    for (const auto value : {&DynamicData::archive_game_revivemoney, &DynamicData::archive_strength_recoveryinterval,
                             &DynamicData::archive_strength_max, &DynamicData::ads_condition_levelcnt,
                             &DynamicData::ads_start_coolingtime, &DynamicData::ads_end_coolingtime}) {
        if (this->*value <= 0) this->*value = kDefaultTuning.*value;
    }
}

std::string DynamicData::ToString() const {
    return Serializer::ToJson(*this);
}

PlayerArchiveData PlayerArchiveData::CreateDefault() {
    const std::int64_t now = Time::LocalTicks();
    PlayerArchiveData archive;
    archive.Preference = {.LastSelectChapterActivity = 1004, .LastSelectLevelActivity = 1};
    // Has to follow the assignment above, which replaces the whole part and would wipe these
    // selections.
    archive.SetSelectLastChapterAndBigLevel();

    PassData& pass = archive.Pass.emplace();
    pass.Check();
    pass.PassChapter = {kFirstChapter, 1001, 1002, 1003, 1004};

    archive.Purchase.emplace().PurchasedItemIDs = {kDefaultRole, kDefaultTrail};
    archive.Consumable = {.Strength = 5,
                          .ReviveCoin = 5,
                          .MaxReviveCoin = 5,
                          .Skills = Dictionary<int, int>{{4, 1}, {5, 1}, {6, 1}, {7, 1}},
                          .FreeRevive = 1};
    archive.Special = {.LastRecoveryStrengthTick = now,
                       .WatchAdsLotteryCnt = GlobalData::DailyWatchAdsLotteryCnt(),
                       .WatchAdsAwardCnt = GlobalData::UseWatchAdsAwardCnt(),
                       .LastDailyRestoreTick = now};
    archive.Version = Platform::Current().Info().appVersion;
    archive.DeviceID = Platform::Current().Info().deviceId;
    archive.Dynamic = kDefaultTuning;
    return archive;
}

void PlayerArchiveData::Check() {
    Ensure(Preference).Check();
    Ensure(Pass).Check();
    Ensure(Purchase).Check();
    Ensure(Consumable).Check();
    Ensure(Special).Check();
    Ensure(Dynamic).Check();
}

// Whatever was selected or reached before, this picks the first chapter and level 1, with the
// default role and trail. The activity selection is left alone.
void PlayerArchiveData::SetSelectLastChapterAndBigLevel() {
    PreferenceData& selection = Ensure(Preference);
    selection.LastSelectRole = kDefaultRole;
    selection.LastSelectTrail = kDefaultTrail;
    selection.LastSelectChapter = kFirstChapter;
    selection.LastSelectLevel = 1;
}

bool PlayerArchiveData::IsBigLevelComplete(int chapterId, int bigLevelId) const {
    // A chapter without an entry is never complete. Past this test, a big level for which the
    // tables give no levels counts as complete, as all_of holds for an empty range.
    if (!Pass || !Pass->PassChapterLevel || !Pass->PassChapterLevel->Contains(chapterId)) return false;
    const std::vector<int>& passed = Pass->PassedLevels(chapterId);
    return std::ranges::all_of(App::Data().LoadChapterLevels(chapterId, bigLevelId),
                               [&passed](const ChapterLevelData& level) { return Contains(passed, level.LevelID); });
}

}  // namespace Vexa::Data
