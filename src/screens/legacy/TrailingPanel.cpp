/*
 * Offers trails as a row of toggles over a live preview. Turning a toggle on leads to ShowTrail,
 * which previews the trail and sets up the buy button; a purchase comes back through BuyCallBack
 * and runs ShowTrail again. The last owned trail shown is kept in ArchiveDataTrail, and the store
 * selects and saves it when destroyed.
 */
#include "screens/legacy/TrailingPanel.h"

#include "data/archive/ArchiveManager.h"
#include "data/language/LocalizationManger.h"
#include "engine/content/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Toggle.h"
#include "framework/App.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIText.h"
#include "screens/level/equipment/UIGoodsData.h"
#include "screens/store/MainUI_Trail.h"
#include "screens/store/TrailingGoodsPrefab.h"

using namespace engine;
using namespace Vexa;

namespace {

constexpr float kFadeSeconds = 0.4f;

// The preview goes with the menu's scene, which may be before the panel does.
void Preview(int trailId) {
    if (const Ref<MainUI_Trail> preview = MainUI_Trail::Inst()) preview->InitTrail(trailId);
}

}  // namespace

void TrailingPanel::Describe(Fields<TrailingPanel>& fields) {
    fields.Inherit<UIPanel>()
        .Add("panelGroup", &TrailingPanel::panelGroup)
        .Method("ClearPanel", &TrailingPanel::ClearPanel);
}

void TrailingPanel::OnStart() {
    tween::Fade(*panelGroup, 1.0f, kFadeSeconds);
    MainUI_Trail::Inst()->Show();
}

void TrailingPanel::OnDestroy() {
    // A trail that was merely tried on doesn't stay in the preview: the archive's choice is put
    // back.
    if (App::IsInit()) Preview(App::Archive().LastSelectTrail());
}

void TrailingPanel::ClearPanel() {
    MainUI_Trail::Inst()->Hide();  // Its slow motion would go on behind the menu.
    App::UI().ShowAndHideTopPanel("StartPanel", true);
}

void TrailingPanel_Store::Describe(Fields<TrailingPanel_Store>& fields) {
    fields.Add("goodsGroup", &TrailingPanel_Store::goodsGroup)
        .Add("goodsPrefab", &TrailingPanel_Store::goodsPrefab)
        .Add("buyBtn", &TrailingPanel_Store::buyBtn)
        .Add("buyText", &TrailingPanel_Store::buyText)
        .Method("OnBuyBtnClick", &TrailingPanel_Store::OnBuyBtnClick);
}

void TrailingPanel_Store::Init() {
    for (const UIGoodsData& goods : GoodsOfType(Data::ItemType::Trail)) {
        const auto entry = Instantiate(goodsPrefab, {.parent = goodsGroup})->GetComponent<TrailingGoodsPrefab>();
        goodsPrefabList.push_back(entry);
        entry->Init(goods);
        // The lambda takes its own copy of the goods, since the loop's reference is gone by the
        // time a player uses the toggle. It is added before SetOn, so that it is in place for a
        // change made there.
        entry->GetToggle().onChange.Add(this, [this, goods](bool isOn) {
            if (isOn) ShowTrail(goods);
        });
        entry->GetToggle().SetOn(goods.IsSelected());
    }
}

void TrailingPanel_Store::ShowTrail(UIGoodsData goods) {
    _data = goods;
    Preview(goods.Item->ID);
    buyBtn->Owner().SetActive(!goods.IsOwned());
    // Trails not yet owned leave this alone: look at an owned A, then at an unowned B, and A is
    // equipped on leaving.
    if (goods.IsOwned()) ArchiveDataTrail = goods;

    const int price = goods.Goods->Price;
    // At a price of 300, exactly 300 gold is enough, while 299 disables the button and shows the
    // NoMoney text.
    const bool canPay = App::Archive().Gold() >= price;
    const LocalizationManger& texts = LocalizationManger::Init();
    buyBtn->SetInteractable(canPay);
    buyText->SetText(canPay ? texts.GetText("Buy") + ":" + std::to_string(price) : texts.GetText("NoMoney"));
}

void TrailingPanel_Store::OnBuyBtnClick() {
    App::Purchase().PurchaseGoodsWithID(_data.Goods->ID, {this, &TrailingPanel_Store::BuyCallBack});
}

void TrailingPanel_Store::BuyCallBack(Data::PurchaseStatus, int) {
    // Runs whatever the status. If the trail is now owned, this hides the button and makes the
    // trail the one to equip.
    ShowTrail(_data);
    for (const auto& entry : goodsPrefabList) entry->CheckStatus();
}

void TrailingPanel_Store::OnDestroy() {
    if (!ArchiveDataTrail || !App::IsInit()) return;
    Preview(ArchiveDataTrail->Item->ID);
    ArchiveDataTrail->Select();
    App::Archive().Save();
}
