/*
 * Sells the balls of the carousel: shows the price or ownership of the current one, buys it, and
 * slides the carousel in and out of view. Init subscribes to the carousel's OnChangeRole, and from
 * then on each change of ball rewrites the button and the description. Purchases go by goods id
 * and answer in OnPurchased, which removes the lock and refreshes the same texts.
 */
#include "screens/store/carousel/StartPanel_StorePanel_Ball.h"

#include <optional>

#include "data/language/LocalizationManger.h"
#include "engine/content/Fields.h"
#include "engine/ui/Button.h"
#include "framework/App.h"
#include "framework/resource/ResourceManager.h"
#include "framework/ui/UIText.h"
#include "screens/common/ScreenTools.h"
#include "screens/level/equipment/UIGoodsData.h"
#include "screens/menu/stage/MainSceneShowRoleInfo.h"
#include "screens/store/MainUI_Trail.h"
#include "screens/store/carousel/UI_RoleTouchPad.h"

using namespace engine;
using namespace Vexa;

namespace {

// As the camera sees them.
constexpr Vec3 kShownPosition{0.0f, -1.6f, 15.32f};
constexpr Vec3 kHiddenPosition{0.0f, -15.0f, 20.0f};
constexpr float kMoveSeconds = 0.5f;

// Sent as the id when the current ball matches no goods.
constexpr int kNoGoods = -1;

std::optional<UIGoodsData> GoodsOf(const MainSceneShowRoleInfo& ball) {
    std::optional<UIGoodsData> last;
    for (const UIGoodsData& goods : GoodsOfType(Data::ItemType::Ball)) {
        // Goods are matched by the role id that their item stands for. If several match, the last
        // one wins; if none does, the result is empty and callers must allow for that.
        if (goods.Item->ToInt() == ball._RoleData->ID) last = goods;
    }
    return last;
}

}  // namespace

void StartPanel_StorePanel_Ball::Describe(Fields<StartPanel_StorePanel_Ball>& fields) {
    using Shop = StartPanel_StorePanel_Ball;
    fields.Add("_roleTouchPad", &Shop::_roleTouchPad)
        .Add("BuyText", &Shop::BuyText)
        .Add("BuyBtn", &Shop::BuyBtn)
        .Add("RoleInfoDescText", &Shop::RoleInfoDescText)
        .Add("roleAnimCurve", &Shop::roleAnimCurve)
        .Method("OnShowRoleBtnClick", &Shop::OnShowRoleBtnClick)
        .Method("OnRoleNextBtnClick", &Shop::OnRoleNextBtnClick)
        .Method("OnRolePreviousBtnClick", &Shop::OnRolePreviousBtnClick)
        .Method("BuyBtnClick", &Shop::BuyBtnClick);
}

RoleSlide& StartPanel_StorePanel_Ball::Carousel() const {
    return _roleTouchPad->_RoleSlide();
}

void StartPanel_StorePanel_Ball::Init() {
    // The exchange lets only the first call subscribe. A second subscription would run
    // OnChangeRole twice for each change.
    if (!std::exchange(isInit, true)) Carousel().OnChangeRole.Add(this, &StartPanel_StorePanel_Ball::OnChangeRole);
}

void StartPanel_StorePanel_Ball::ShowPanel() {
    MoveCarousel(kShownPosition);
}

void StartPanel_StorePanel_Ball::HidePanel() {
    MoveCarousel(kHiddenPosition);
}

void StartPanel_StorePanel_Ball::MoveCarousel(Vec3 position) {
    // Hiding only moves the carousel away; it stays active and its OnFrame is not stopped here.
    tween::LocalMove(Carousel().Owner(), position, kMoveSeconds).SetEase(roleAnimCurve);
}

void StartPanel_StorePanel_Ball::OnShowRoleBtnClick() {
    MainUI_Trail::Inst()->Show();
}

void StartPanel_StorePanel_Ball::OnRoleNextBtnClick() {
    Carousel().Next();
}

void StartPanel_StorePanel_Ball::OnRolePreviousBtnClick() {
    Carousel().Previous();
}

void StartPanel_StorePanel_Ball::OnChangeRole() {
    const MainSceneShowRoleInfo& ball = Carousel().CurrentRoleInfo();
    const std::optional<UIGoodsData> goods = GoodsOf(ball);
    // A ball without goods counts as not owned, so it gets an enabled button and a price of $0.
    // One priced at 6 shows the text for "Buy" followed by "$6".
    const bool isOwned = goods && goods->IsOwned();
    const LocalizationManger& texts = LocalizationManger::Init();
    BuyText->SetText(isOwned ? texts.GetText("Owned")
                             : texts.GetText("Buy") + "$" + std::to_string(goods ? goods->Goods->Price : 0));
    BuyBtn->SetInteractable(!isOwned);
    RoleInfoDescText->SetText(ball.itemData->Description);
}

void StartPanel_StorePanel_Ball::buyRole() {
    const std::optional<UIGoodsData> goods = GoodsOf(Carousel().CurrentRoleInfo());
    // Nothing is checked beforehand: too little money or a ball already owned comes back as a
    // status in OnPurchased.
    App::Purchase().PurchaseGoodsWithID(goods ? goods->Goods->ID : kNoGoods,
                                        {this, &StartPanel_StorePanel_Ball::OnPurchased});
}

void StartPanel_StorePanel_Ball::OnPurchased(Data::PurchaseStatus status, int goodsId) {
    switch (status) {
        // Only success goes on below the switch; the other results end in a refusal and leave lock
        // and texts as they are.
        case Data::PurchaseStatus::Success: break;
        case Data::PurchaseStatus::NotSufficientFunds: return Refuse("NoMoney");
        case Data::PurchaseStatus::AlreadyPurchase: return Refuse("Owned");
        default: return Refuse("UnknowError");
    }
    // Extracting takes the lock out of the map and hands it over in one step. An id without a lock
    // gives an empty node, which the condition skips.
    if (const auto lock = Carousel().NotBuyRole.extract(goodsId)) lock.mapped()->Destroy();
    App::Resource().CreateWithAudio("Purchase");
    // Called directly because the current ball is still the same, so the carousel has no change to
    // report.
    OnChangeRole();
}
