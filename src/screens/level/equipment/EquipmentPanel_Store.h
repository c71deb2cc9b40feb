#pragma once

#include <map>
#include <optional>
#include <vector>

#include "data/PurchaseManager.h"
#include "engine/scene/Component.h"
#include "screens/level/equipment/UIGoodsData.h"

namespace engine {
class Button;
class ScrollView;
class Text;
}  // namespace engine

class EquipmentPanel_Store_GoodsPrefab;
class UIText;

// The shelf of balls or of trails in the equipment panel. Whatever is tapped is tried on at once, but only what the
// player owns, or buys here, becomes the selection.
class EquipmentPanel_Store : public engine::Component {
public:
    static void Describe(engine::Fields<EquipmentPanel_Store>& fields);

    void Init(Vexa::Data::ItemType type);
    void SetCurrentGoods(UIGoodsData data);
    void OnBuyBtnClick();
    void BuyCallBack(Vexa::Data::PurchaseStatus status, int goodsId);
    void ClearPrefabList();
    void classificationGoods();

private:
    void ScrollToSelection();

    engine::Ref<UIText> _name;
    engine::Ref<UIText> _desc;
    engine::Ref<engine::Button> _buyBtn;
    engine::Ref<engine::Text> _butBtnResourceText;
    engine::Ref<engine::Object> _buyBtnResourceGo;
    engine::Ref<engine::ScrollView> _shelf;
    engine::Ref<engine::Object> _goodsGroup;
    engine::Ref<EquipmentPanel_Store_GoodsPrefab> _goodsPrefab;

    std::map<Vexa::Data::ItemType, std::vector<UIGoodsData>> UIGoodsDataDic;
    std::vector<engine::Ref<EquipmentPanel_Store_GoodsPrefab>> goodsPrefabList;
    std::optional<UIGoodsData> currentSelectGoods;
};
