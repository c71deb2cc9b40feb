#pragma once

#include "data/tables/GameData.h"

// A ball or a trail on sale: its rows in the tables of items and of goods.
struct UIGoodsData {
    const Vexa::Data::ItemData* Item = nullptr;
    const Vexa::Data::GoodsData* Goods = nullptr;

    bool IsTrail() const { return Item->Type == Vexa::Data::ItemType::Trail; }
    bool IsOwned() const;
    // Whether it is what the player starts a level with.
    bool IsSelected() const;
    void Select() const;
};

// The balls or the trails that are on sale, in the order of the goods table.
std::vector<UIGoodsData> GoodsOfType(Vexa::Data::ItemType type);
