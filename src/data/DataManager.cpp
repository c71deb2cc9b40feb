/*
 * Reads the game's tables at registration and answers lookups on them, partly through indexes that
 * are built on first use and then kept. The indexes and the row pointers handed out refer to rows
 * inside _gameData, so the tables must stay in place while either is in use. The indexes of
 * chapters and of levels are built anew at each call instead. The player's archive is loaded on
 * first request, changed in place by its callers and written back by SavePlayerArchive. Lottery
 * joins both halves: it draws from the pool's unowned rows, grants through ArchiveManager and
 * saves.
 */
#include "data/DataManager.h"

#include "battle/camera/CameraController.h"
#include "data/archive/ArchiveManager.h"
#include "data/archive/IdList.h"
#include "data/archive/PlayerArchiveData.h"
#include "data/format/Serializer.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "framework/App.h"
#include "framework/resource/ResourceManager.h"
#include "framework/settings/SetManager.h"
#include "framework/tools/Checker.h"

using namespace engine;
using namespace Vexa::Data;

namespace Vexa {
namespace {

template <class Rows>
const Rows& Require(const std::optional<Rows>& table, std::string_view name) {
    Tool::Checker::NotNull(table, "{} file is deserialize failed.", name);
    return *table;
}

// Notes a failure in the log under the lookup's name, and lets it go on.
template <class Lookup>
decltype(auto) Logged(std::string_view name, Lookup lookup) {
    try {
        return lookup();
    } catch (const std::exception& failure) {
        Log::Info("{} Error:{}", name, failure.what());
        // The bare throw passes on the same exception, so a caller still sees its own type, such
        // as the invalid_argument that a repeated key raises.
        throw;
    }
}

// The index points into the rows and copies none of them, so it is good only while that vector is
// neither changed nor destroyed. Add throws on a repeated key.
template <class Row, class Key>
DataManager::Index<Row, Key> IndexBy(const std::vector<Row>& rows, Key Row::*key) {
    DataManager::Index<Row, Key> index;
    for (const Row& row : rows) index.Add(row.*key, &row);
    return index;
}

// The table's index, which is built on first use.
template <class Row, class Key = int>
const auto& Cached(std::optional<DataManager::Index<Row, Key>>& cache, const Table<Row>& table, std::string_view name,
                   Key Row::*key = &Row::ID) {
    // The cache is assigned only after IndexBy has returned, so a missing table or a repeated key
    // leaves it empty, and the next call tries and throws again.
    if (!cache) cache = Logged(fmt::format("Load{}", name), [&] { return IndexBy(Require(table, name), key); });
    return *cache;
}

template <class Row, class Key>
const Row* RowOf(const DataManager::Index<Row, Key>& index, const Key& key) {
    const Row* const* row = index.Find(key);
    // The index stores pointers, so Find answers a pointer to a pointer, and null there means that
    // the key is absent.
    return row ? *row : nullptr;
}

// A prize depends on the moment of the draw, so that starting the game afresh does not replay it.
Random& ReseedFromClock() {
    // The cast keeps the low 32 bits of the ticks, which are the ones that change fastest. The
    // seed goes into the game's shared generator, so later draws from it elsewhere continue from
    // this seed too.
    Random::Game().Seed(static_cast<std::uint32_t>(Time::LocalTicks()));
    return Random::Game();
}

// Picks a row with a chance in proportion to its weight in that column. The result refers into
// candidates, so the vector must outlive it.
const LotteryPoolData& Draw(const std::vector<LotteryPoolData>& candidates, int column) {
    Tool::Checker::IsFalse(candidates.empty(), "The lottery has no prize left.");
    int fullWeight = 0;
    for (const LotteryPoolData& row : candidates) fullWeight += row.Weight(column);
    const int roll = ReseedFromClock().Range(1, fullWeight + 1);
    Log::Info("randomVal:{}  fullWeight{} length{}", roll, fullWeight, candidates.size());

    // With weights 5, 0 and 15 the sum is 20: a roll of 1 to 5 takes the first row and 6 to 20 the
    // third. The second adds nothing to the running sum, so a row of weight 0 is passed over.
    int reached = 0;
    for (const LotteryPoolData& row : candidates) {
        reached += row.Weight(column);
        if (reached >= roll) return row;
    }
    return candidates.front();
}

// A ball or trail is recorded as owned by its item ID, and throws if it is owned already; for the
// other types ToInt gives the amount. Nothing is saved here, which is left to Lottery.
void GrantPrize(const ItemData& item) {
    ArchiveManager& archive = App::Archive();
    switch (item.Type) {
        case ItemType::Ball:
        case ItemType::Trail: archive.AppendPurchaseItem(item, PurchaseSource::Lottery); break;
        case ItemType::Strength: archive.AppendStrength(item.ToInt()); break;
        case ItemType::ReviveCoin: archive.AppendReviveCoin(item.ToInt()); break;
        case ItemType::Gold: archive.AppendGold(item.ToInt()); break;
        case ItemType::MaxStrength: archive.AppendStrengthMax(item.ToInt()); break;
        case ItemType::MaxReviveCoin: archive.AppendReviveCoinMax(item.ToInt()); break;
    }
}

}  // namespace

// Defined here and not in the header, where PlayerArchiveData is only declared: the unique_ptr
// member needs the complete type to destroy it.
DataManager::DataManager() = default;
DataManager::~DataManager() = default;

void DataManager::OnRegist() {
    InitGameData();
}

void DataManager::OnRemove() {
    // Writes nothing when the archive was never asked for.
    SavePlayerArchive();
}

void DataManager::InitGameData() {
    // Replaces all rows at once, so it has to run before the first lookup: an index that was
    // already cached would go on pointing to the old rows.
    _gameData = Serializer::FromBytes<GameData>(App::Resource().GetGameDataStream());
}

auto DataManager::LoadRole() -> const Index<RoleData>& {
    return Cached(_roleDict, _gameData.Role, "Roles");
}

const RoleData* DataManager::LoadRole(int roleId) {
    return RowOf(LoadRole(), roleId);
}

auto DataManager::LoadEnemy() -> const Index<EnemyData>& {
    return Cached(_enemyDicts, _gameData.Enemy, "Enemys");
}

const EnemyData* DataManager::LoadEnemy(int enemyId) {
    return RowOf(LoadEnemy(), enemyId);
}

// Builds both indexes over the one Skill table. A lookup by ID therefore also fails when two
// skills share a resource name, and the other way round.
void DataManager::InitSkill() {
    Cached(_skillDict, _gameData.Skill, "Skill", &SkillData::ResourceName);
    Cached(_skillIdDict, _gameData.Skill, "Skill");
}

auto DataManager::LoadSkill() -> const Index<SkillData, std::string>& {
    InitSkill();
    return *_skillDict;
}

const SkillData* DataManager::LoadSkill(const std::string& skillName) {
    return RowOf(LoadSkill(), skillName);
}

auto DataManager::LoadSkillId() -> const Index<SkillData>& {
    InitSkill();
    return *_skillIdDict;
}

const SkillData* DataManager::LoadSkill(int skillId) {
    return RowOf(LoadSkillId(), skillId);
}

const std::vector<GoodsData>& DataManager::LoadGoodsList() const {
    return Require(_gameData.Goods, "Goods");
}

auto DataManager::LoadGoods() -> const Index<GoodsData>& {
    return Cached(_goodsDict, _gameData.Goods, "Goods");
}

const GoodsData* DataManager::LoadGoods(int goodsId) {
    return RowOf(LoadGoods(), goodsId);
}

const std::vector<ItemData>& DataManager::LoadItemList() const {
    return Require(_gameData.Item, "Item");
}

auto DataManager::LoadItem() -> const Index<ItemData>& {
    return Cached(_itemDict, _gameData.Item, "Item");
}

const ItemData* DataManager::LoadItem(int itemId) {
    return RowOf(LoadItem(), itemId);
}

const std::vector<LotteryPoolData>& DataManager::LoadLotteryPoolList() const {
    return Require(_gameData.LotteryPool, "LotteryPool");
}

auto DataManager::LoadLotteryPool() -> const Index<LotteryPoolData>& {
    return Cached(_lotteryPoolDict, _gameData.LotteryPool, "LotteryPool");
}

const LotteryPoolData* DataManager::LoadLotteryPool(int lotteryPoolId) {
    return RowOf(LoadLotteryPool(), lotteryPoolId);
}

auto DataManager::LoadChapterBigLevel() -> const Dictionary<int, Index<ChapterBigLevelData>>& {
    if (_chapterBigLevelDicts) return *_chapterBigLevelDicts;
    // Filled as a local and cached only when complete, so an exception halfway leaves no partial
    // index behind.
    Dictionary<int, Index<ChapterBigLevelData>> chapters;
    Logged("LoadChapterBigLevel", [&] {
        for (const ChapterBigLevelData& row : Require(_gameData.ChapterBigLevel, "ChapterBigLevel")) {
            // The first row of a chapter creates its inner index. Big level IDs need to be unique
            // within their chapter only.
            chapters[row.ChapterID].Add(row.BigLevelID, &row);
        }
    });
    return _chapterBigLevelDicts.emplace(std::move(chapters));
}

auto DataManager::LoadChapterBigLevel(int chapterID) -> const Index<ChapterBigLevelData>* {
    return LoadChapterBigLevel().Find(chapterID);
}

const ChapterBigLevelData* DataManager::LoadChapterBigLevel(int chapterID, int bigLevelID) {
    const Index<ChapterBigLevelData>* bigLevels = LoadChapterBigLevel(chapterID);
    return bigLevels ? RowOf(*bigLevels, bigLevelID) : nullptr;
}

const std::vector<ChapterData>& DataManager::Chapters() const {
    return Require(_gameData.Chapter, "Chapter");
}

auto DataManager::LoadChapter(bool isActivity) const -> Index<ChapterData> {
    Index<ChapterData> chapters;
    for (const ChapterData& chapter : Chapters()) {
        if (chapter.IsActivity == isActivity) chapters.Add(chapter.ChapterID, &chapter);
    }
    return chapters;
}

const ChapterData* DataManager::LoadChapter(int ID, bool isActivity) const {
    // The index is a temporary, but the pointer it yields leads into the chapter table and stays
    // good after the index has gone.
    return RowOf(LoadChapter(isActivity), ID);
}

bool DataManager::HasChapter(int chapterId) const {
    // Searches main and activity chapters alike, unlike LoadChapter, which is told the kind.
    return std::ranges::find(Chapters(), chapterId, &ChapterData::ChapterID) != Chapters().end();
}

const std::vector<ChapterLevelData>& DataManager::LoadChapterLevelList(int chapterId) const {
    const auto* levels = Require(_gameData.ChapterLevel, "ChapterLevel").Find(chapterId);
    Tool::Checker::NotNull(levels, "Chapter {} has no levels.", chapterId);
    return *levels;
}

auto DataManager::LoadChapterLevel(int chapterId) const -> Index<ChapterLevelData> {
    return IndexBy(LoadChapterLevelList(chapterId), &ChapterLevelData::LevelID);
}

const ChapterLevelData* DataManager::LoadChapterLevel(int chapterId, int levelId) const {
    return RowOf(LoadChapterLevel(chapterId), levelId);
}

std::vector<ChapterLevelData> DataManager::LoadChapterLevels(int chapterId, int bigLevelId) const {
    // Works on a copy, because the filter below removes rows and the table has to stay whole.
    std::vector<ChapterLevelData> levels = LoadChapterLevelList(chapterId);
    std::erase_if(levels, [bigLevelId](const ChapterLevelData& level) { return level.BigLevelID != bigLevelId; });
    return levels;
}

Dictionary<int, std::vector<int>> DataManager::LoadChapterAndLevels(bool isActivity) const {
    Dictionary<int, std::vector<int>> chapters;
    for (const auto& [id, chapter] : LoadChapter(isActivity)) {
        // This reference holds only until the next chapter is added, which may move the entries,
        // so it is fetched afresh in each round.
        std::vector<int>& levelIds = chapters[id];
        // One chapter without levels makes the whole call throw.
        for (const ChapterLevelData& level : LoadChapterLevelList(id)) levelIds.push_back(level.LevelID);
    }
    return chapters;
}

Dictionary<int, int> DataManager::GetChapterLevelCnt(bool isActivity) const {
    return Logged("GetChapterLevelCnt", [&] {
        Dictionary<int, int> counts;
        for (const auto& [id, levels] : LoadChapterAndLevels(isActivity))
            counts.Add(id, static_cast<int>(levels.size()));
        return counts;
    });
}

PlayerArchiveData& DataManager::LoadPlayerArchive() {
    if (!_playerArchive) Hold(Serializer::FromBytes<PlayerArchiveData>(App::Resource().GetPlayerArchiveStream()));
    return *_playerArchive;
}

void DataManager::HoldUnsavedArchive(PlayerArchiveData archive) {
    Hold(std::move(archive));
    // Set after Hold, so an archive that fails its check leaves no version pending.
    _isVersionPending = true;
}

void DataManager::Hold(PlayerArchiveData archive) {
    // The check comes before the replacement: if it throws, the archive held so far stays. A
    // successful replacement destroys the old object, so references to it must not be kept.
    archive.Check();
    _playerArchive = std::make_unique<PlayerArchiveData>(std::move(archive));
}

bool DataManager::SavePlayerArchive() {
    if (!_playerArchive) return true;
    try {
        App::Resource().SavePlayerArchiveStream(Serializer::ToBytes(*_playerArchive));
    } catch (const std::exception& failure) {
        Log::Error("SavePlayerArchive Error:{}.", failure.what());
        return false;
    }
    // Reached only after a successful write. The exchange clears the mark, so the version is
    // recorded once and not at every later save.
    if (std::exchange(_isVersionPending, false)) App::Set().RefreshVersion();
    return true;
}

std::vector<LotteryPoolData> DataManager::UnownedPrizes() const {
    const std::vector<int>& owned = App::Archive().PurchasedItemIDs();
    std::vector<LotteryPoolData> candidates = LoadLotteryPoolList();
    // GrantPrize enters only balls and trails in the owned list, so winning gold or strength does
    // not take that row out of later draws.
    std::erase_if(candidates, [&owned](const LotteryPoolData& row) { return Contains(owned, row.ItemID); });
    return candidates;
}

int DataManager::Lottery(int weightIndex) {
    // The ID is copied within this statement, because the row belongs to a temporary vector that
    // is gone at its end.
    const int itemId = Draw(UnownedPrizes(), weightIndex).ItemID;
    const ItemData* prize = LoadItem(itemId);
    Tool::Checker::NotNull(prize, "The lottery's prize {} is no item.", itemId);
    GrantPrize(*prize);
    App::Archive().Save();
    return itemId;
}

bool DataManager::RandomDoubleGold(int chapterId, int bigLevelId) {
    const ChapterBigLevelData* bigLevel = LoadChapterBigLevel(chapterId, bigLevelId);
    // The test for a positive chance comes before the draw, so a chance of 0 cannot win and does
    // not reseed the generator. With DoubleGold at 0.25, a value of 0.25 or less wins.
    return bigLevel && bigLevel->DoubleGold > 0.0f && ReseedFromClock().Value() <= bigLevel->DoubleGold;
}

void DataManager::UpdateGoldWorldObj(Vec2 screenPos, float depth) {
    // The previous anchor is destroyed first, so that repeated calls do not pile up objects in the
    // scene.
    if (_goldTargetTrans) _goldTargetTrans->Destroy();
    _goldTargetTrans = CameraController::Get()->GetScreenWorldsAnchor(ToVec3(screenPos, depth));
}

}  // namespace Vexa
