/*
 * Turns the seven parsed table files into one GameData and refuses content that breaks a rule
 * between or within the tables. Constructing the packer reads each file into a sheet, where
 * unknown columns, negative numbers and repeated ids already fail. Pack then copies the rows out,
 * derives the level lists from the nodes nested in each chapter, and runs the checks. The checks
 * change nothing, and the first broken rule throws, so a GameData that is returned has passed them
 * all.
 */
#include "TablePacker.h"

#include "Sheet.h"
#include "data/archive/PlayerArchiveData.h"
#include "data/format/ParseInt.h"

using namespace Vexa::Data;
using engine::Node;

namespace {

constexpr int kDefaultEnemy = 1;
constexpr float kBulletTimeLimit = 1.0f / 3.0f;  // tutorials run at three times a ball's scale
// The screens single out places in the first chapter up to these.
constexpr int kFirstChapterBigLevels = 4;
constexpr int kFirstChapterLevels = 10;

class TablePacker {
public:
    // BigLevels is named as nested because it holds a list and not a cell; without that, the row
    // would try to read it as a column. AddLevels reads it later from the row's source node.
    TablePacker(const TableFiles& files, const std::set<std::string>& textKeys)
        : _chapters(files.chapters, "chapter", "ChapterID", "BigLevels"),
          _skills(files.skills, "skill"),
          _enemies(files.enemies, "enemy"),
          _roles(files.roles, "role"),
          _items(files.items, "item"),
          _goods(files.goods, "goods"),
          _lottery(files.lottery, "prize"),
          _textKeys(textKeys) {}

    GameData Pack() const {
        GameData data{.Chapter = _chapters.Records(),
                      .Skill = _skills.Records(),
                      .Enemy = _enemies.Records(),
                      .Role = _roles.Records(),
                      .Item = _items.Records(),
                      .Goods = _goods.Records(),
                      .LotteryPool = _lottery.Records()};
        // Both tables must exist before AddLevels, which dereferences them to append.
        data.ChapterLevel.emplace();
        data.ChapterBigLevel.emplace();
        for (const auto& chapter : _chapters.Rows()) AddLevels(chapter, data);

        // This check reads the finished level lists, so it has to come after the loop above. The
        // others look only at the sheets.
        CheckChapters(data);
        CheckEnemies();
        CheckRoles();
        CheckItems();
        CheckGoods();
        CheckLottery();
        return data;
    }

private:
    // Levels and big levels are numbered by their places, so there can be no gaps.
    static void AddLevels(const Row<ChapterData>& chapter, GameData& data) {
        // Indexing creates the chapter's list, which starts out empty because the sheet refuses a
        // second chapter with the same id.
        std::vector<ChapterLevelData>& levels = (*data.ChapterLevel)[chapter.ChapterID];
        int bigLevelId = 0;
        for (const Node& node : chapter.Source().Require("BigLevels").Items()) {
            ++bigLevelId;
            Row<ChapterBigLevelData> bigLevel(node, fmt::format("big level {}-{}", chapter.ChapterID, bigLevelId),
                                              "Levels");
            // Set after the cells are read, so that the place in the file decides both numbers.
            bigLevel.ChapterID = chapter.ChapterID;
            bigLevel.BigLevelID = bigLevelId;
            // Only the upper bound is tested here, since reading the cell has already refused a
            // negative number.
            bigLevel.Require(bigLevel.DoubleGold <= 1.0f, "DoubleGold is a chance from 0 to 1");
            data.ChapterBigLevel->push_back(bigLevel);

            const auto scenes = node.Require("Levels").Items();
            bigLevel.Require(!scenes.empty(), "a big level needs a level");
            for (const Node& scene : scenes) {
                // Level numbers run on through the whole chapter and do not restart in each big
                // level. With 3 scenes in the first big level and 2 in the second, the second gets
                // levels 4 and 5, both with BigLevelID 2.
                const int levelId = static_cast<int>(levels.size()) + 1;
                levels.push_back({.LevelID = levelId, .BigLevelID = bigLevelId, .LevelName = scene.Text()});
            }
        }
        chapter.Require(!levels.empty(), "a chapter needs a big level");
    }

    void CheckChapters(const GameData& data) const {
        for (const auto& chapter : _chapters.Rows()) RequireText(chapter, chapter.ChapterName);
        for (const int id : {1, 2, 3, 4}) {
            _chapters.Needed(id).Require(!_chapters.Needed(id).IsActivity, "this must be a main chapter");
        }
        for (const int id : {1001, 1002, 1003, 1004}) {
            _chapters.Needed(id).Require(_chapters.Needed(id).IsActivity, "this must be an activity chapter");
        }
        for (const int id : {1001, 1004}) {
            _chapters.Needed(id).Require(_chapters.Needed(id).SortID != 0,
                                         "the carousel can open here, so it needs a SortID");
        }
        // Both numbers only grow while the levels are added, so the last level holds the highest
        // of each. AddLevels refuses a chapter without levels, so back() has an element to return.
        const ChapterLevelData& last = data.ChapterLevel->At(kFirstChapter).back();
        _chapters.Needed(kFirstChapter)
            .Require(last.BigLevelID >= kFirstChapterBigLevels && last.LevelID >= kFirstChapterLevels,
                     fmt::format("it needs {} big levels and {} levels", kFirstChapterBigLevels, kFirstChapterLevels));
    }

    void CheckEnemies() const {
        _enemies.Needed(kDefaultEnemy);
        // Reading a cell lets 0 through, so it has to be refused here.
        for (const auto& enemy : _enemies.Rows()) enemy.Require(enemy.HP > 0, "HP must be above 0");
    }

    // Roles refer to skills by ResourceName and not by id, so those names must be unique before a
    // role's SkillName can be looked up. An empty SkillName passes, as a role without a skill.
    void CheckRoles() const {
        std::set<std::string> skillNames;
        for (const auto& skill : _skills.Rows()) {
            skill.Require(skillNames.insert(skill.ResourceName).second, "an earlier row has this ResourceName");
        }
        for (const auto& role : _roles.Rows()) {
            role.Require(role.HP > 0 && role.MaxSpeed > 0.0f, "HP and MaxSpeed must be above 0");
            // The limit itself is excluded: 0.33 tripled is 0.99, still below 1, while a full
            // third would reach it.
            role.Require(role.BulletTime > 0.0f && role.BulletTime < kBulletTimeLimit,
                         "BulletTime must lie above 0 and below 1/3");
            role.Require(role.SkillName.empty() || skillNames.contains(role.SkillName),
                         "there is no skill " + role.SkillName);
            role.Require(!role.PrefabName.empty(), "it needs a PrefabName");
            // CheckItems tests the other direction, that each ball has a role. Together they pair
            // roles and balls one to one by id.
            role.Require(IsItem(role.ID, ItemType::Ball), "a role needs a ball item with the same id");
        }
    }

    void CheckItems() const {
        // A role's id is looked up among the items here, which works because a ball shares its id
        // with its role.
        _items.Needed(kDefaultRole).Require(IsItem(kDefaultRole, ItemType::Ball), "this must be the default ball");
        _items.Needed(kDefaultTrail).Require(IsItem(kDefaultTrail, ItemType::Trail), "this must be the default trail");
        for (const auto& item : _items.Rows()) {
            RequireText(item, item.DisplayName);
            if (item.IsOwnable()) RequireText(item, item.Description);
            item.Require(!item.ResourceName.empty(), "it needs a ResourceName");
            // A ball's Value repeats its id, and an item that cannot be owned holds an amount
            // there. The Value of any other ownable item is not checked.
            if (item.Type == ItemType::Ball) {
                item.Require(ParseInt(item.Value) == item.ID && _roles.Find(item.ID),
                             "a ball's id, Value and role id must be equal");
            } else if (!item.IsOwnable()) {
                item.Require(ParseInt(item.Value) > 0, "Value must be an amount above 0");
            }
        }
    }

    // The two loops together give each ownable item exactly one row of goods: the first refuses a
    // second row for an item, the second refuses an item with none.
    void CheckGoods() const {
        std::set<int> sold;
        for (const auto& goods : _goods.Rows()) {
            goods.Require(ItemOf(goods).IsOwnable(), "the store sells only balls and trails");
            goods.Require(sold.insert(goods.ItemID).second, "an earlier row sells this item");
        }
        for (const auto& item : _items.Rows()) {
            item.Require(!item.IsOwnable() || sold.contains(item.ID), "every ball and trail needs a row of goods");
        }
    }

    void CheckLottery() const {
        bool hasConsumable = false;
        for (const auto& prize : _lottery.Rows()) {
            // This compares the order of the enumerators, so a type inserted before Gold in
            // ItemType would be accepted as a prize.
            prize.Require(ItemOf(prize).Type <= ItemType::Gold, "the chest cannot show an item of this type");
            hasConsumable |= !ItemOf(prize).IsOwnable();
        }
        // An empty pool fails here too, as nothing has set the flag.
        _lottery.Require(hasConsumable, "the pool needs a consumable, for a player who owns everything");
    }

    bool IsItem(int id, ItemType type) const { return _items.Find(id) && _items.Find(id)->Type == type; }

    // Require throws when the item is missing, so the second Find cannot give null. The reference
    // points into _items and lasts as long as the packer.
    template <class Record>
    const ItemData& ItemOf(const Row<Record>& row) const {
        row.Require(_items.Find(row.ItemID), fmt::format("there is no item {}", row.ItemID));
        return *_items.Find(row.ItemID);
    }

    template <class Record>
    void RequireText(const Row<Record>& row, const std::string& key) const {
        row.Require(_textKeys.contains(key), fmt::format("no language file has the key \"{}\"", key));
    }

    Sheet<ChapterData> _chapters;
    Sheet<SkillData> _skills;
    Sheet<EnemyData> _enemies;
    Sheet<RoleData> _roles;
    Sheet<ItemData> _items;
    Sheet<GoodsData> _goods;
    Sheet<LotteryPoolData> _lottery;
    // Held by reference, so the set must outlive the packer. PackTables keeps to this by using the
    // packer only within one expression.
    const std::set<std::string>& _textKeys;
};

}  // namespace

GameData PackTables(const TableFiles& files, const std::set<std::string>& textKeys) {
    return TablePacker(files, textKeys).Pack();
}
