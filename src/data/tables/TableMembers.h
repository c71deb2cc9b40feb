// The members of the game data file.
#pragma once

#include "data/format/Members.h"
#include "data/tables/GameData.h"

namespace Vexa::Data {

// The row's constness carries over to the fields, so the same list serves a visitor that fills a
// row and one that only reads it. The strings are the names the visitor knows the columns by, so
// renaming one changes what it looks for or writes.
void ForEachMember(Is<ChapterData> auto& row, auto&& member) {
    member("ChapterID", row.ChapterID);
    member("ChapterName", row.ChapterName);
    member("UnlockNextLevelID", row.UnlockNextLevelID);
    member("UnlockGold", row.UnlockGold);
    member("IsActivity", row.IsActivity);
    member("IsRebound", row.IsRebound);
    member("SortID", row.SortID);
}

// The row does not say which chapter it belongs to; that is the key it is stored under in
// GameData::ChapterLevel.
void ForEachMember(Is<ChapterLevelData> auto& row, auto&& member) {
    member("LevelID", row.LevelID);
    member("BigLevelID", row.BigLevelID);
    member("LevelName", row.LevelName);
    member("InsideLevelName", row.InsideLevelName);
    member("Type", row.Type);
}

// Unlike a level's row, this one carries its ChapterID, as its table is a flat list over all
// chapters.
void ForEachMember(Is<ChapterBigLevelData> auto& row, auto&& member) {
    member("ChapterID", row.ChapterID);
    member("BigLevelID", row.BigLevelID);
    member("ExtraGold", row.ExtraGold);
    member("DoubleGold", row.DoubleGold);
}

// The unused columns are listed too, so they still reach the visitor along with the rest.
void ForEachMember(Is<RoleData> auto& row, auto&& member) {
    member("ID", row.ID);
    member("Type", row.Type);
    member("Name", row.Name);
    member("HP", row.HP);
    member("PowerCap", row.PowerCap);
    member("KillGetPower", row.KillGetPower);
    member("MoveSpeed", row.MoveSpeed);
    member("MaxSpeed", row.MaxSpeed);
    member("InJuredTime", row.InJuredTime);
    member("BulletTime", row.BulletTime);
    member("Attack", row.Attack);
    member("PrefabName", row.PrefabName);
    member("Price", row.Price);
    member("Icon", row.Icon);
    member("SkillName", row.SkillName);
    member("EnterAndExitBulletTime", row.EnterAndExitBulletTime);
}

void ForEachMember(Is<SkillData> auto& row, auto&& member) {
    member("ID", row.ID);
    member("Name", row.Name);
    member("ResourceName", row.ResourceName);
    member("Description", row.Description);
    member("Weight", row.Weight);
}

void ForEachMember(Is<EnemyData> auto& row, auto&& member) {
    member("ID", row.ID);
    member("Name", row.Name);
    member("DisplayName", row.DisplayName);
    member("HP", row.HP);
    member("Hurt", row.Hurt);
    member("MoveSpeed", row.MoveSpeed);
    member("KillFaction", row.KillFaction);
}

// Type and Quality go out as enums, and turning them into text or numbers is up to the visitor.
// Value goes out as plain text, and becomes a number only in ItemData::ToInt.
void ForEachMember(Is<ItemData> auto& row, auto&& member) {
    member("ID", row.ID);
    member("Type", row.Type);
    member("DisplayName", row.DisplayName);
    member("ResourceName", row.ResourceName);
    member("Quality", row.Quality);
    member("Value", row.Value);
    member("Description", row.Description);
}

void ForEachMember(Is<GoodsData> auto& row, auto&& member) {
    member("ID", row.ID);
    member("ItemID", row.ItemID);
    member("Price", row.Price);
    member("Money", row.Money);
}

void ForEachMember(Is<LotteryPoolData> auto& row, auto&& member) {
    member("ID", row.ID);
    member("ItemID", row.ItemID);
    // Columns are named from 1 but stored from 0: Weights[0] is "Weight1" and Weights[17] is
    // "Weight18", which agrees with LotteryPoolData::Weight. The name is a temporary string here,
    // so a visitor that keeps it must copy it.
    for (std::size_t i = 0; i < row.Weights.size(); ++i) member("Weight" + std::to_string(i + 1), row.Weights[i]);
}

// Each table goes out as an optional, so the visitor has to deal with an empty one. ChapterLevel
// is the only dictionary among them; the others are lists of rows.
void ForEachMember(Is<GameData> auto& data, auto&& member) {
    member("Chapter", data.Chapter);
    member("ChapterLevel", data.ChapterLevel);
    member("Skill", data.Skill);
    member("Enemy", data.Enemy);
    member("Role", data.Role);
    member("Item", data.Item);
    member("Goods", data.Goods);
    member("LotteryPool", data.LotteryPool);
    member("ChapterBigLevel", data.ChapterBigLevel);
}

}  // namespace Vexa::Data
