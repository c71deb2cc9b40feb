/*
 * Turns table rows into text or numbers, and finds the item that a row of the store sells through
 * the app's data.
 */
#include "data/tables/GameData.h"

#include "data/DataManager.h"
#include "data/format/ParseInt.h"
#include "data/format/Serializer.h"
#include "framework/App.h"

namespace Vexa::Data {

std::string EnemyData::ToString() const {
    return fmt::format("[Vexa.Data.EnemyData](ID={},Name={},DisplayName={},HP={}, Hurt={},MoveSpeed={},KillFaction={})",
                       ID, Name, DisplayName, HP, Hurt, MoveSpeed, KillFaction);
}

// A failed parse throws with the text and the item's ID, so that the row can be found in the
// table.
int ItemData::ToInt() const {
    const std::optional<int> number = ParseInt(Value);
    if (!number) throw std::invalid_argument(fmt::format("the value \"{}\" of item {} is not a number", Value, ID));
    return *number;
}

std::string ItemData::ToString() const {
    return Serializer::ToJson(*this);
}

// Looks up by ItemID; the row's own ID numbers the goods, not the item.
const ItemData* DataExtension::GetItem(const GoodsData& goods) {
    return App::Data().LoadItem(goods.ItemID);
}

}  // namespace Vexa::Data
