// The older store, which sold only trails. The menu's store page has replaced it.
#pragma once

#include <optional>
#include <vector>

#include "data/PurchaseManager.h"
#include "engine/scene/Template.h"
#include "framework/ui/UIPanel.h"
#include "screens/level/equipment/UIGoodsData.h"

namespace engine {
class Button;
}

class TrailingGoodsPrefab;
class UIText;

// The screen, which lies over the preview of the menu's scene.
class TrailingPanel : public Vexa::UI::UIPanel {
public:
    static void Describe(engine::Fields<TrailingPanel>& fields);

    void ClearPanel();

private:
    void OnStart() override;
    void OnDestroy() override;

    engine::Ref<engine::CanvasGroup> panelGroup;
};

// Its row of trails and its button. The last owned trail that was looked at is equipped on leaving.
class TrailingPanel_Store : public engine::Component {
public:
    static void Describe(engine::Fields<TrailingPanel_Store>& fields);

    void Init();
    void ShowTrail(UIGoodsData goods);
    const UIGoodsData& CurrentData() const { return _data; }

    void OnBuyBtnClick();
    void BuyCallBack(Vexa::Data::PurchaseStatus status, int value);

private:
    void OnStart() override { Init(); }
    void OnDestroy() override;

    engine::Ref<engine::Object> goodsGroup;
    engine::Template goodsPrefab;
    engine::Ref<engine::Button> buyBtn;
    engine::Ref<UIText> buyText;

    std::vector<engine::Ref<TrailingGoodsPrefab>> goodsPrefabList;
    UIGoodsData _data;
    std::optional<UIGoodsData> ArchiveDataTrail;
};
