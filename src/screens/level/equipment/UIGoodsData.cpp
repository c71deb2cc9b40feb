/*
 * Pairs goods rows with their item rows, and reads or writes their ownership and selection
 * straight in the archive.
 */
#include "screens/level/equipment/UIGoodsData.h"

#include "data/DataManager.h"
#include "data/archive/ArchiveManager.h"
#include "framework/App.h"

using Vexa::App;

bool UIGoodsData::IsOwned() const {
    return App::Archive().IsPurchased(Goods->ID);
}

bool UIGoodsData::IsSelected() const {
    // Ball and trail are saved apart, so one of each is selected at the same time.
    return Item->ID == (IsTrail() ? App::Archive().LastSelectTrail() : App::Archive().LastSelectRole());
}

void UIGoodsData::Select() const {
    if (IsTrail()) {
        App::Archive().SetLastSelectTrail(Item->ID);
    } else {
        App::Archive().SetLastSelectRole(Item->ID);
    }
}

std::vector<UIGoodsData> GoodsOfType(Vexa::Data::ItemType type) {
    std::vector<UIGoodsData> found;
    for (const Vexa::Data::GoodsData& goods : App::Data().LoadGoodsList()) {
        const Vexa::Data::ItemData* item = App::Data().LoadItem(goods.ItemID);
        // Goods without an item row are skipped. The result points into the tables, so their rows
        // must outlive it.
        if (item && item->Type == type) found.push_back({item, &goods});
    }
    return found;
}
