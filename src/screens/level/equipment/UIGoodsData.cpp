#include "screens/level/equipment/UIGoodsData.h"

#include "data/archive/ArchiveManager.h"
#include "framework/App.h"

using Vexa::App;

bool UIGoodsData::IsOwned() const {
    return App::Archive().IsPurchased(Goods->ID);
}

bool UIGoodsData::IsSelected() const {
    return Item->ID == (IsTrail() ? App::Archive().LastSelectTrail() : App::Archive().LastSelectRole());
}

void UIGoodsData::Select() const {
    if (IsTrail()) {
        App::Archive().SetLastSelectTrail(Item->ID);
    } else {
        App::Archive().SetLastSelectRole(Item->ID);
    }
}
