#pragma once

#include <memory>

#include "data/tables/GameData.h"
#include "framework/IManager.h"

namespace Vexa {

namespace Data {
struct PlayerArchiveData;
}

// Holds the configuration tables and the player's archive, and makes the draws that the tables decide.
//
// A lookup by id answers null for an id that its table lacks. A lookup of a whole table keeps the table's order, and
// throws when the table is missing or holds a key twice.
class DataManager : public IManager {
public:
    template <class Row, class Key = int>
    using Index = Data::Dictionary<Key, const Row*>;

    DataManager();
    ~DataManager() override;

    void OnRegist() override;
    void OnRemove() override;

    const Index<Data::RoleData>& LoadRole();
    const Data::RoleData* LoadRole(int roleId);

    const Index<Data::EnemyData>& LoadEnemy();
    const Data::EnemyData* LoadEnemy(int enemyId);

    void InitSkill();
    // By resource name.
    const Index<Data::SkillData, std::string>& LoadSkill();
    const Data::SkillData* LoadSkill(const std::string& skillName);
    const Index<Data::SkillData>& LoadSkillId();
    const Data::SkillData* LoadSkill(int skillId);

    const std::vector<Data::GoodsData>& LoadGoodsList() const;
    const Index<Data::GoodsData>& LoadGoods();
    const Data::GoodsData* LoadGoods(int goodsId);

    const std::vector<Data::ItemData>& LoadItemList() const;
    const Index<Data::ItemData>& LoadItem();
    const Data::ItemData* LoadItem(int itemId);
    bool HasItem(int itemId) { return LoadItem(itemId) != nullptr; }

    const std::vector<Data::LotteryPoolData>& LoadLotteryPoolList() const;
    const Index<Data::LotteryPoolData>& LoadLotteryPool();
    const Data::LotteryPoolData* LoadLotteryPool(int lotteryPoolId);

    // By chapter, then by big level.
    const Data::Dictionary<int, Index<Data::ChapterBigLevelData>>& LoadChapterBigLevel();
    const Index<Data::ChapterBigLevelData>* LoadChapterBigLevel(int chapterID);
    const Data::ChapterBigLevelData* LoadChapterBigLevel(int chapterID, int bigLevelID);

    Index<Data::ChapterData> LoadChapter(bool isActivity) const;
    void LoadChapter(int) const = delete;  // An id would silently become the flag.
    const Data::ChapterData* LoadChapter(int ID, bool isActivity) const;
    bool HasChapter(int chapterId) const;

    // The level lookups throw for a chapter that has no levels.
    const std::vector<Data::ChapterLevelData>& LoadChapterLevelList(int chapterId) const;
    Index<Data::ChapterLevelData> LoadChapterLevel(int chapterId) const;
    const Data::ChapterLevelData* LoadChapterLevel(int chapterId, int levelId) const;
    std::vector<Data::ChapterLevelData> LoadChapterLevels(int chapterId, int bigLevelId) const;
    // Each chapter of the kind with its level ids, or with their number.
    Data::Dictionary<int, std::vector<int>> LoadChapterAndLevels(bool isActivity) const;
    Data::Dictionary<int, int> GetChapterLevelCnt(bool isActivity) const;

    // Reads the file on first use, and throws when it cannot. The rest of the game goes through ArchiveManager.
    Data::PlayerArchiveData& LoadPlayerArchive();
    // False after a logged failure, which leaves the previous file whole.
    bool SavePlayerArchive();
    // Plays on with a new or upgraded archive that the disk refused. The app's version is recorded only once the
    // archive has been saved, so that until then every start takes up the older files again.
    void HoldUnsavedArchive(Data::PlayerArchiveData archive);

    // False when every prize is something that the player owns already.
    bool HasLotteryPrize() const { return !UnownedPrizes().empty(); }
    // Draws a prize by that weight column, grants it, saves, and answers its item id. The caller takes the price.
    int Lottery(int weightIndex);
    // Whether this settlement offers to double the bonus.
    bool RandomDoubleGold(int chapterId, int bigLevelId);

    // Level transitions since the last ad.
    int ShowAdsNumber() const { return showAdsNumber; }
    void SetShowAdsNumber(int number) { showAdsNumber = number; }

    // Anchors the in-level gold counter in the world, `depth` in front of the camera.
    void UpdateGoldWorldObj(engine::Vec2 screenPos, float depth);
    engine::Ref<engine::Object> GoldTargetTrans() const { return _goldTargetTrans; }

private:
    void InitGameData();
    void Hold(Data::PlayerArchiveData archive);
    const std::vector<Data::ChapterData>& Chapters() const;
    std::vector<Data::LotteryPoolData> UnownedPrizes() const;

    Data::GameData _gameData;
    std::optional<Index<Data::RoleData>> _roleDict;
    std::optional<Index<Data::EnemyData>> _enemyDicts;
    std::optional<Index<Data::SkillData, std::string>> _skillDict;
    std::optional<Index<Data::SkillData>> _skillIdDict;
    std::optional<Data::Dictionary<int, Index<Data::ChapterBigLevelData>>> _chapterBigLevelDicts;
    std::optional<Index<Data::GoodsData>> _goodsDict;
    std::optional<Index<Data::ItemData>> _itemDict;
    std::optional<Index<Data::LotteryPoolData>> _lotteryPoolDict;
    std::unique_ptr<Data::PlayerArchiveData> _playerArchive;
    bool _isVersionPending = false;
    int showAdsNumber = 0;
    engine::Ref<engine::Object> _goldTargetTrans;
};

}  // namespace Vexa
