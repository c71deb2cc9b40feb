// The rows of the configuration tables, which are written in content/tables. They are read once at start-up, and a
// pointer to one is good until shutdown. Columns marked unused are part of the file but decide nothing in the game.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/Dictionary.h"

namespace Vexa::Data {

enum class LevelType { Ordinary, Award };
enum class ItemType { Ball, Trail, Strength, ReviveCoin, Gold, MaxStrength, MaxReviveCoin };
enum class QualityType { White, Blue, Purple, Gold };

// A main chapter, or an activity chapter of the start screen's carousel.
struct ChapterData {
    int ChapterID = 0;
    std::string ChapterName;    // the key of its title, and the name of its icon
    int UnlockNextLevelID = 0;  // unused
    int UnlockGold = 0;
    bool IsActivity = false;
    bool IsRebound = false;  // the ball must bounce off a wall before it may strike
    int SortID = 0;          // its place on the carousel; 0 keeps it off
};

struct ChapterLevelData {
    int LevelID = 0;  // from 1 within the chapter
    int BigLevelID = 0;
    std::string LevelName;                 // its scene
    std::string InsideLevelName;           // unused
    LevelType Type = LevelType::Ordinary;  // unused
};

// Consecutive levels that are played on one point of strength.
struct ChapterBigLevelData {
    int ChapterID = 0;
    int BigLevelID = 0;
    int ExtraGold = 0;        // the bonus for the first full clear
    float DoubleGold = 0.0f;  // the chance, from 0 to 1, of an offer to double that bonus
};

// How a ball plays.
struct RoleData {
    int ID = 0;
    int Type = 0;      // unused
    std::string Name;  // unused
    int HP = 0;
    int PowerCap = 0;                     // unused
    int KillGetPower = 0;                 // unused
    float MoveSpeed = 0.0f;               // unused
    float MaxSpeed = 0.0f;                // the cruising speed, in units a second
    float InJuredTime = 0.0f;             // unused
    float BulletTime = 0.0f;              // the time scale while the player aims
    int Attack = 0;                       // unused
    std::string PrefabName;               // its model in the menus, a "SkinBall" template
    int Price = 0;                        // unused
    std::string Icon;                     // unused
    std::string SkillName;                // its own skill, a "Skill" template; empty for none
    float EnterAndExitBulletTime = 0.0f;  // unused
};

// A skill as the debug skill picker shows it.
struct SkillData {
    int ID = 0;
    std::string Name;
    std::string ResourceName;  // its "Skill" template
    std::string Description;
    int Weight = 0;  // unused
};

// A kind of enemy. Only its hit points are used.
struct EnemyData {
    std::string ToString() const;

    int ID = 0;
    std::string Name;
    std::string DisplayName;
    int HP = 0;
    int Hurt = 0;
    int MoveSpeed = 0;
    int KillFaction = 0;
};

// Something that the player can own or receive.
struct ItemData {
    // Throws when the value is not a whole number.
    int ToInt() const;
    // Balls and trails are owned once and for good; the rest is added to a count.
    bool IsOwnable() const { return Type == ItemType::Ball || Type == ItemType::Trail; }
    std::string ToString() const;

    int ID = 0;
    ItemType Type = ItemType::Ball;
    std::string DisplayName;   // a text key
    std::string ResourceName;  // its "SkinBall", "Trail" or "Chest" template, and the name of its icon
    QualityType Quality = QualityType::White;
    std::string Value;        // a ball's role id, or an amount
    std::string Description;  // a text key
};

// A row of the store.
struct GoodsData {
    int ID = 0;
    int ItemID = 0;
    int Price = 0;  // in gold
    int Money = 0;  // unused
};

// A prize of the lottery.
struct LotteryPoolData {
    static constexpr int kWeightColumns = 18;

    // One column for each kind of draw, counted from 1: 1 is the menu's chest, 2 the chest after a level.
    int Weight(int column) const { return Weights.at(column - 1); }

    int ID = 0;
    int ItemID = 0;
    std::array<int, kWeightColumns> Weights{};
};

// A table that the file may lack.
template <class Row>
using Table = std::optional<std::vector<Row>>;

// The whole game data file.
struct GameData {
    Table<ChapterData> Chapter;
    std::optional<Dictionary<int, std::vector<ChapterLevelData>>> ChapterLevel;  // by chapter id
    Table<SkillData> Skill;
    Table<EnemyData> Enemy;
    Table<RoleData> Role;
    Table<ItemData> Item;
    Table<GoodsData> Goods;
    Table<LotteryPoolData> LotteryPool;
    Table<ChapterBigLevelData> ChapterBigLevel;
};

namespace DataExtension {

// What the goods sell; null when there is no such item.
const ItemData* GetItem(const GoodsData& goods);

}  // namespace DataExtension

}  // namespace Vexa::Data
