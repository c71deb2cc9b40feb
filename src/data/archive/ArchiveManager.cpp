/*
 * Applies the rules of play to the player's archive, which DataManager holds and this class
 * fetches anew for each use. UpdateData brings the archive up to the present: it renews the daily
 * allowances, adds the strength earned since the last mark, and saves. It also releases OnFrame,
 * which does nothing before that and then refills strength as time passes. The Append methods
 * change the archive and, apart from AppendAttainLevel and the disabled AppendStrengthMax,
 * announce it by an event, but leave saving to the caller; the Process methods save by themselves.
 * The chapter and level queries combine the archive's progress with the tables.
 */
#include "data/archive/ArchiveManager.h"

#include <chrono>

#include "data/DataManager.h"
#include "data/archive/IdList.h"
#include "data/settings/GlobalData.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"
#include "framework/App.h"
#include "framework/events/EventManager.h"
#include "framework/tools/Checker.h"
#include "framework/tools/DateText.h"

using namespace engine;
using namespace Vexa::Data;

namespace Vexa {
namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, kTicksPerSecond>>;

constexpr std::chrono::hours kDayTurnsAt{2};                   // so that playing past midnight is still the same day
constexpr std::int64_t kLastTick = 3'155'378'975'999'999'999;  // the end of the year 9999
constexpr int kNoChapter = -1;

// The file may hold any number for a mark.
std::int64_t OnCalendar(std::int64_t mark) {
    return std::clamp<std::int64_t>(mark, 0, kLastTick);
}

// Ticks count from 1 January of year 1, so tick 0 is that very date. The floor drops the time of
// day.
std::chrono::year_month_day DateOf(std::int64_t tick) {
    using namespace std::chrono;
    return sys_days(year(1) / January / 1) + floor<days>(Ticks(tick));
}

// Within a month the day turns at 02:00; a later month is a new day at any hour.
bool IsNewDay(std::int64_t lastTick, std::int64_t nowTick) {
    const auto last = DateOf(lastTick);
    const auto now = DateOf(nowTick);
    if (now.year() != last.year() || now.month() != last.month()) {
        return now.year() > last.year() || now.month() > last.month();
    }
    // After a mark on the 10th, 01:30 on the 11th is still the same day, 02:00 on the 11th is a
    // new one, and so is any hour of the 12th. A clock put back within the month gives a negative
    // count and no new day.
    const auto daysPassed = (now.day() - last.day()).count();
    return daysPassed >= 2 || (daysPassed == 1 && Ticks(nowTick) % std::chrono::days(1) >= kDayTurnsAt);
}

// How far the strength refill has come since its mark.
struct Refill {
    // The configured interval is in seconds and must not be zero, since the methods below divide
    // by it.
    Refill(const PlayerArchiveData& archive, std::int64_t now)
        : interval(archive.Dynamic->archive_strength_recoveryinterval * kTicksPerSecond),
          elapsed(now - OnCalendar(archive.Special->LastRecoveryStrengthTick)),
          room(std::int64_t{archive.Dynamic->archive_strength_max} - archive.Consumable->Strength) {}

    // Needs a room of at least 0, because clamp requires ordered bounds; both callers first make
    // sure that strength is below the cap. With an interval of 300 s, 1000 s elapsed and a room of
    // 2, the 3 whole intervals give 2 points.
    int PointsEarned() const { return static_cast<int>(std::clamp<std::int64_t>(elapsed / interval, 0, room)); }
    // Negative when the clock has been put back.
    std::int64_t IntoInterval() const { return elapsed % interval; }
    // At 100 s into an interval of 300 s this gives 200. With the clock 100 s behind the mark it
    // gives 400, so the wait grows longer.
    float SecondsLeft() const {
        return static_cast<float>(static_cast<double>(interval - IntoInterval()) / kTicksPerSecond);
    }

    std::int64_t interval;  // in ticks
    std::int64_t elapsed;
    std::int64_t room;  // points below the cap
};

// The event carries the change and not the new total, and is not raised when ChangeCount refuses.
bool AppendCount(int& count, int change, EventName<int> event) {
    if (!ChangeCount(count, change)) return false;
    App::Event().Call(event, change);
    return true;
}

// Saves at once, so that quitting does not give it back.
bool UseOne(int& count, std::string_view noneLeft) {
    if (count <= 0) {
        Log::Warning("{}", noneLeft);
        return false;
    }
    --count;
    // The result of the save is ignored, so the use counts for this session even when the disk
    // refuses it.
    App::Archive().Save();
    return true;
}

// A big level opens once the one before it has been passed to its end.
std::vector<int> SelectableLevels(int chapter, std::vector<int> passed) {
    // With nothing passed yet, level 1 is the only choice.
    if (passed.empty()) return {1};
    const ChapterLevelData* last = App::Data().LoadChapterLevel(chapter, passed.back());
    const ChapterLevelData* next = last ? App::Data().LoadChapterLevel(chapter, last->LevelID + 1) : nullptr;
    // If level 5 ends big level 1 and level 6 starts big level 2, passing 5 adds 6 to the choice.
    // Passing 4 adds nothing, as 5 lies in the same big level. This looks at the last entry of the
    // list, not the highest ID.
    if (next && next->BigLevelID > last->BigLevelID) passed.push_back(next->LevelID);
    return passed;
}

bool Holds(const ArchiveManager::LevelsByChapter& levels, int chapter, int level) {
    // Contains has to come first, because At throws for a chapter that is not in the map.
    return levels.Contains(chapter) && Contains(levels.At(chapter), level);
}

}  // namespace

// Not to be kept across calls: DataManager may put another archive object in place of this one.
PlayerArchiveData& ArchiveManager::Archive() {
    return App::Data().LoadPlayerArchive();
}

void ArchiveManager::UpdateData() {
    ResetDaily();
    CatchUpStrength();
    Save();
}

bool ArchiveManager::Save() {
    return App::Data().SavePlayerArchive();
}

void ArchiveManager::ResetDaily() {
    SpecialData& special = *Archive().Special;
    const std::int64_t last = OnCalendar(special.LastDailyRestoreTick);
    const std::int64_t now = Time::LocalTicks();
    const bool isDue = IsNewDay(last, now);
    Log::Info("DailyReward: {} > {}", Tool::FormatTicks(last, 1), Tool::FormatTicks(now, 1));
    Log::Info("DailyReward: {} ", isDue ? "True" : "False");
    if (!isDue) return;

    // Raises the coins to the maximum but takes none away: with a maximum of 3, 1 coin becomes 3
    // and 5 coins stay 5. This writes the count directly, so no event is raised.
    Archive().Consumable->ReviveCoin = std::max(ReviveCoin(), MaxReviveCoin());
    special.DailyRewardComplete = true;
    special.WatchAdsLotteryCnt = GlobalData::DailyWatchAdsLotteryCnt();
    special.WatchAdsAwardCnt = GlobalData::UseWatchAdsAwardCnt();
    special.LastDailyRestoreTick = now;
}

void ArchiveManager::CatchUpStrength() {
    // Set before the early return, so that OnFrame also starts working when strength is full at
    // this point.
    _isInit = true;
    if (Strength() >= MaxStrength()) return;

    const std::int64_t now = Time::LocalTicks();
    const Refill refill(Archive(), now);
    if (const int points = refill.PointsEarned()) {
        // Added directly and not through AppendStrength, so no event is raised for points earned
        // in the meantime.
        Archive().Consumable->Strength += points;
        Log::Info("启动增加体力:{}", points);
    }
    // Below the cap, the part of an interval that has already passed still counts.
    _isStrengthRecovery = Strength() < MaxStrength() && refill.elapsed != 0;
    // With an interval of 300 s, 700 s elapsed and ample room, 2 points are added and the mark is
    // set 100 s back, so the next point is 200 s away. If the clock was put back by 700 s, the
    // mark lands 100 s ahead, which limits the extra wait to less than one interval.
    Archive().Special->LastRecoveryStrengthTick = _isStrengthRecovery ? now - refill.IntoInterval() : now;
}

void ArchiveManager::OnFrame() {
    if (!_isInit) return;
    if (Strength() >= MaxStrength()) {
        _isStrengthRecovery = false;
        return;
    }

    const std::int64_t now = Time::LocalTicks();
    std::int64_t& mark = Archive().Special->LastRecoveryStrengthTick;
    // Strength has just dropped below the cap, so the interval starts now and the time spent at
    // the cap earns nothing. This must precede the Refill, which reads the mark. After
    // CatchUpStrength the flag is normally set already, which keeps the part of an interval it
    // carried over.
    if (!_isStrengthRecovery) mark = now;
    const Refill refill(Archive(), now);
    _strengthRecoveryTimer = refill.SecondsLeft();
    if (const int points = refill.PointsEarned()) {
        Log::Info("定时增加体力:{}", points);
        AppendStrength(points);
        // The next interval counts from this frame, and any time beyond the last whole interval is
        // dropped, whereas CatchUpStrength carries it over.
        mark = now;
    }
    _isStrengthRecovery = true;
}

bool ArchiveManager::AppendGold(int gold) {
    if (!Archive().Consumable->ChangeGold(gold)) return false;
    App::Event().Call(EventNames::Archive::Gold, gold);
    return true;
}

bool ArchiveManager::AppendStrength(int strength) {
    return AppendCount(Archive().Consumable->Strength, strength, EventNames::Archive::Strength);
}

bool ArchiveManager::AppendReviveCoin(int coin) {
    return AppendCount(Archive().Consumable->ReviveCoin, coin, EventNames::Archive::ReviveCoin);
}

bool ArchiveManager::AppendReviveCoinMax(int coin) {
    return AppendCount(Archive().Consumable->MaxReviveCoin, coin, EventNames::Archive::MaxReviveCoin);
}

// Throws on every call: the message says that the cap comes from remote configuration.
bool ArchiveManager::AppendStrengthMax(int /*strength*/) {
    throw std::logic_error("在3.8.6版本之后使用远程配置,使用此方法会造成混淆,即禁止调用此函数");
}

bool ArchiveManager::ProcessFreeRevive() {
    return UseOne(Archive().Consumable->FreeRevive, "剩余免费复活次数小于等于0");
}

bool ArchiveManager::ProcessWatchAdsAward() {
    if (WatchAdsAwardCnt() > 0) {
        // Paid before UseOne lowers the count, because the award's number is worked out from it
        // and the same save then covers both. With 3 awards a day, 3 left gives number 1 and 1
        // left gives number 3.
        AppendGold(GlobalData::GetWatchAdsAwardGold(GlobalData::UseWatchAdsAwardCnt() + 1 - WatchAdsAwardCnt()));
    }
    return UseOne(Archive().Special->WatchAdsAwardCnt, "剩余广告获取金币次数小于等于0");
}

bool ArchiveManager::ProcessWatchAdsLottery() {
    return UseOne(Archive().Special->WatchAdsLotteryCnt, "剩余广告抽奖次数小于等于0");
}

void ArchiveManager::SetLastSelectRole(int id) {
    Archive().Preference->LastSelectRole = id;
    App::Event().Call(EventNames::Archive::LastSelectRole, id);
}

void ArchiveManager::SetLastSelectTrail(int id) {
    Archive().Preference->LastSelectTrail = id;
    App::Event().Call(EventNames::Archive::LastSelectTrail, id);
}

std::vector<int> ArchiveManager::UnlockChapter(bool isActivity) const {
    const auto chapters = App::Data().LoadChapter(isActivity);
    std::vector<int> unlocked;
    for (const int id : *Archive().Pass->PassChapter) {
        // Drops IDs that are not chapters of this kind. AddOnce also drops repeats, which the maps
        // built from this list rely on, since their Add throws on a repeated key.
        if (chapters.Contains(id)) AddOnce(unlocked, id);
    }
    return unlocked;
}

std::vector<int> ArchiveManager::LockChapter(bool isActivity) const {
    std::vector<int> locked;
    for (const auto& [id, chapter] : App::Data().LoadChapter(isActivity)) {
        if (!IsChapterUnlock(id)) locked.push_back(id);
    }
    return locked;
}

bool ArchiveManager::UnlockChapter(int chapter, bool isActivity) {
    // The table is asked first, so an unknown ID, or one of the other kind, never enters the
    // archive.
    if (!App::Data().LoadChapter(chapter, isActivity) || !Archive().Pass->UnlockChapter(chapter)) return false;
    App::Event().Call(EventNames::Archive::UnlockChapter, chapter);
    return true;
}

auto ArchiveManager::GetVaildChapterAndLevel(bool isActivity) const -> LevelsByChapter {
    LevelsByChapter levels;
    for (const int id : UnlockChapter(isActivity))
        levels.Add(id, SelectableLevels(id, Archive().Pass->PassedLevels(id)));
    return levels;
}

bool ArchiveManager::IsInVaildChapterAndLevel(int chapter, int level, bool isActivity) const {
    return Holds(GetVaildChapterAndLevel(isActivity), chapter, level);
}

auto ArchiveManager::GetAttainChapterAndLevel(bool isActivity) const -> LevelsByChapter {
    LevelsByChapter levels;
    for (const int id : UnlockChapter(isActivity)) levels.Add(id, Archive().Pass->AttainedLevels(id));
    return levels;
}

bool ArchiveManager::IsInAttainChapterAndLevel(int chapter, int level, bool isActivity) const {
    return Holds(GetAttainChapterAndLevel(isActivity), chapter, level);
}

bool ArchiveManager::IsInPassChapterAndLevel(int chapter, int level) const {
    return Contains(Archive().Pass->PassedLevels(chapter), level);
}

bool ArchiveManager::IsBigLevelComplete(int chapterId, int bigLevelId) const {
    return Archive().IsBigLevelComplete(chapterId, bigLevelId);
}

auto ArchiveManager::GetFarthestChapterLevel() const -> FarthestLevel {
    const std::vector<int> chapters = UnlockChapter(false);
    if (chapters.empty()) return {};
    // The highest ID counts, not the latest unlock: chapters 1, 3 and 2 give 3.
    const int chapterId = std::ranges::max(chapters);
    const std::vector<int>& levels = Archive().Pass->AttainedLevels(chapterId);
    // Level 0 stands for a chapter in which no level has been attained, and its big level becomes
    // 0 as well unless the table has such a level.
    const int levelId = levels.empty() ? 0 : std::ranges::max(levels);
    const ChapterLevelData* level = App::Data().LoadChapterLevel(chapterId, levelId);
    return {.chapterId = chapterId, .bigLevelId = level ? level->BigLevelID : 0, .levelId = levelId};
}

void ArchiveManager::AppendAttainLevel(int level, int chapter) {
    Archive().Pass->AddAttainedLevel(chapter, level);
}

bool ArchiveManager::AppendCompleteLevel(int level, int chapter, bool isActivity) {
    // A chapter that is missing or of the other kind is an error and throws, while a level that
    // AddPassedLevel turns down only gives false and raises no event.
    Tool::Checker::NotNull(App::Data().LoadChapter(chapter, isActivity), "AppendCompleteLevel 不存在章节：{0}",
                           chapter);
    if (!Archive().Pass->AddPassedLevel(chapter, level)) return false;
    App::Event().Call(EventNames::Archive::CompleteLevel, chapter, level, kNoChapter);
    return true;
}

// The archive records items, not goods, so each item is traced back to the first goods in the
// store that sell it. Items that no goods sell are left out without a log entry. The pointers lead
// into the goods table.
std::vector<const GoodsData*> ArchiveManager::GetPurchasedGoods() const {
    const std::vector<GoodsData>& store = App::Data().LoadGoodsList();
    std::vector<const GoodsData*> purchased;
    for (const int itemId : PurchasedItemIDs()) {
        if (!App::Data().HasItem(itemId)) {
            Log::Error("GetPurchasedGoods LoadItem ID={0} is not exist.", itemId);
        } else if (const auto goods = std::ranges::find(store, itemId, &GoodsData::ItemID); goods != store.end()) {
            purchased.push_back(&*goods);
        }
    }
    return purchased;
}

std::vector<const GoodsData*> ArchiveManager::GetPurchasedGoods(ItemType itemType) const {
    std::vector<const GoodsData*> purchased = GetPurchasedGoods();
    std::erase_if(purchased,
                  [itemType](const GoodsData* goods) { return DataExtension::GetItem(*goods)->Type != itemType; });
    return purchased;
}

// Takes a goods ID, not an item ID. If goods 7 and 9 both sell an owned item and 7 comes first in
// the store, this is true for 7 and false for 9.
bool ArchiveManager::IsPurchased(int goodsId) const {
    return std::ranges::any_of(GetPurchasedGoods(), [goodsId](const GoodsData* goods) { return goods->ID == goodsId; });
}

void ArchiveManager::AppendPurchaseItem(const ItemData& item, PurchaseSource source) {
    const bool isNew = AddOnce(*Archive().Purchase->PurchasedItemIDs, item.ID);
    // A repeated item throws here, before the event, so listeners hear of each item only when it
    // is new.
    Tool::Checker::IsTrue(isNew, "物品已购买,无法添加:{}", item.ID);
    App::Event().Call(EventNames::Archive::PurchaseItem, item, source);
}

}  // namespace Vexa
