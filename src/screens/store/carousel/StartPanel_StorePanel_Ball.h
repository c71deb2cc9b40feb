#pragma once

#include "data/PurchaseManager.h"
#include "engine/core/Curve.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
}

class RoleSlide;
class UI_RoleTouchPad;
class UIText;

// The shop that goes with the carousel of balls: it describes the ball in the middle, and sells it.
class StartPanel_StorePanel_Ball : public engine::Component {
public:
    static void Describe(engine::Fields<StartPanel_StorePanel_Ball>& fields);

    // Begins to follow the carousel.
    void Init();
    // These bring the carousel into view, and take it away.
    void ShowPanel();
    void HidePanel();

    void OnShowRoleBtnClick();
    void OnRoleNextBtnClick();
    void OnRolePreviousBtnClick();
    void OnChangeRole();
    void BuyBtnClick() { buyRole(); }

private:
    void OnCreate() override { Init(); }

    RoleSlide& Carousel() const;
    void MoveCarousel(engine::Vec3 position);
    void buyRole();
    void OnPurchased(Vexa::Data::PurchaseStatus status, int goodsId);

    engine::Ref<UI_RoleTouchPad> _roleTouchPad;
    engine::Ref<UIText> BuyText;
    engine::Ref<engine::Button> BuyBtn;
    engine::Ref<UIText> RoleInfoDescText;
    engine::Curve roleAnimCurve;
    bool isInit = false;
};
