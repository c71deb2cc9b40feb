/*
 * Fills a shelf with one entry for each ball or trail on sale and handles what is tapped there. A
 * tapped entry calls SetCurrentGoods, which shows its text and price, puts it on the player and,
 * if it is owned, saves it as the selection. OnBuyBtnClick acts on the goods remembered from that
 * call, and BuyCallBack sends them through SetCurrentGoods again. Unowned goods never reach the
 * archive's selection, which lets EquipmentPanel take them off on leaving.
 */
#include "screens/level/equipment/EquipmentPanel_Store.h"

#include "battle/BattleManager.h"
#include "battle/player/PlayerSystem.h"
#include "data/archive/ArchiveManager.h"
#include "engine/content/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "framework/App.h"
#include "framework/resource/ResourceManager.h"
#include "framework/ui/UIText.h"
#include "screens/common/ScreenTools.h"
#include "screens/level/equipment/EquipmentPanel_Store_GoodsPrefab.h"

using namespace engine;
using namespace Vexa;

void EquipmentPanel_Store::Describe(Fields<EquipmentPanel_Store>& fields) {
    using Store = EquipmentPanel_Store;
    fields.Add("_name", &Store::_name)
        .Add("_desc", &Store::_desc)
        .Add("_buyBtn", &Store::_buyBtn)
        .Add("_butBtnResourceText", &Store::_butBtnResourceText)
        .Add("_buyBtnResourceGo", &Store::_buyBtnResourceGo)
        .Add("_shelf", &Store::_shelf)
        .Add("_goodsGroup", &Store::_goodsGroup)
        .Add("_goodsPrefab", &Store::_goodsPrefab)
        .Method("OnBuyBtnClick", &Store::OnBuyBtnClick);
}

void EquipmentPanel_Store::Init(Data::ItemType type) {
    Owner().SetActive(true);
    ClearPrefabList();
    // The lists are built on the first call and then kept. They hold only pointers to table rows,
    // and ownership and selection are looked up when asked, so a purchase does not make them
    // stale.
    if (UIGoodsDataDic.empty()) classificationGoods();
    for (const UIGoodsData& data : UIGoodsDataDic[type]) {
        goodsPrefabList.push_back(CopyWidget(*_goodsPrefab, *_goodsGroup));
        goodsPrefabList.back()->Init(data);
    }
    _desc->Owner().SetActive(type == Data::ItemType::Ball);
    ScrollToSelection();
}

// The same share along the shelf and across its window always brings an entry into view.
void EquipmentPanel_Store::ScrollToSelection() {
    // With five entries and the third selected, the position is 2 / 4 = 0.5; the first gives 0 and
    // the last 1.
    const auto selected = std::ranges::find_if(goodsPrefabList, [](auto entry) { return entry->Data().IsSelected(); });
    _shelf->SetHorizontalPosition(InverseLerp(0.0f, static_cast<float>(goodsPrefabList.size()) - 1.0f,
                                              static_cast<float>(selected - goodsPrefabList.begin())));
}

void EquipmentPanel_Store::classificationGoods() {
    for (const Data::ItemType type : {Data::ItemType::Ball, Data::ItemType::Trail})
        UIGoodsDataDic[type] = GoodsOfType(type);
}

void EquipmentPanel_Store::ClearPrefabList() {
    // Destroyed at once rather than later, so the old entries are out of the group before Init
    // copies new ones into it.
    for (const auto& entry : std::exchange(goodsPrefabList, {})) entry->Owner().DestroyNow();
}

void EquipmentPanel_Store::SetCurrentGoods(UIGoodsData data) {
    currentSelectGoods = data;
    _name->SetText(data.Item->DisplayName);
    _desc->SetText(data.Item->Description);
    _buyBtn->Owner().SetActive(!data.IsOwned());
    // Gold equal to the price is enough: 500 buys goods at 500, while 499 leaves the button shown
    // but dead.
    _buyBtn->SetInteractable(App::Archive().Gold() >= data.Goods->Price);
    _buyBtnResourceGo->SetActive(true);
    _butBtnResourceText->SetText("x" + std::to_string(data.Goods->Price));

    // Selecting is tied to ownership, but the update of the player below is not; that is what
    // makes a tap a try-on.
    if (data.IsOwned()) data.Select();
    PlayerSystem& player = *App::Battle().playerSystem();
    if (data.IsTrail()) {
        player.UpdateTrail(data.Item->ID);
    } else {
        player.UpdateRole(data.Item->ID);
    }
}

void EquipmentPanel_Store::OnBuyBtnClick() {
    // Ends a press made before anything was tapped, or on goods that are already owned.
    if (!currentSelectGoods || currentSelectGoods->IsOwned()) return;
    // Checked again at the press, since the button's state dates from the last SetCurrentGoods and
    // gold may have changed since.
    if (App::Archive().Gold() < currentSelectGoods->Goods->Price) {
        Refuse("NoMoney");
    } else {
        App::Purchase().PurchaseGoodsWithID(currentSelectGoods->Goods->ID, {this, &EquipmentPanel_Store::BuyCallBack});
    }
    // Entries store neither lock nor selection, so each has to look them up again.
    for (const auto& entry : goodsPrefabList) entry->CheckStatus();
}

// Showing the goods again selects them, if the purchase went through.
void EquipmentPanel_Store::BuyCallBack(Data::PurchaseStatus status, int) {
    if (status == Data::PurchaseStatus::Success) App::Resource().CreateWithAudio("Purchase");
    // Without success the goods are still unowned, so this call merely leaves them tried on with
    // the buy button showing.
    SetCurrentGoods(currentSelectGoods.value());
}
