#pragma once

#include <vector>

#include "data/PurchaseManager.h"
#include "data/tables/GameData.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Event.h"
#include "engine/scene/Template.h"

namespace engine {
class Button;
class ScrollView;
class Text;
}  // namespace engine

class TrailingGoodsPrefab;
class UIText;

// The store page's row of goods, balls or trails. The entry at the marker is the one in the preview, and the button
// below the row buys or equips it. A row that is let go snaps to the nearest entry.
class StartPanel_StorePanel_Trail : public engine::Component {
public:
    using EntryRef = engine::Ref<TrailingGoodsPrefab>;

    static void Describe(engine::Fields<StartPanel_StorePanel_Trail>& fields);

    // Fills the row anew, with what is equipped in the middle.
    void Init(Vexa::Data::ItemType type_);
    EntryRef CurrentData() const { return _data; }

    // Selects the entry and brings it to the marker.
    void MoveTrail(TrailingGoodsPrefab& prefab, bool isUseAnim);
    // Puts the entry in the preview and on the button.
    void ShowTrail(TrailingGoodsPrefab& data);

    void OnBuyBtnClick();
    void BuyCallBack(Vexa::Data::PurchaseStatus status, int value);
    void SDKBuyEvent(int itemId);

    void OnScrollMove();
    void OnScrollUp();
    // Ends the snap where it was going.
    void StopDoTween();
    // Pads the row, and answers the scroll position that has that entry at the marker.
    float CalculationScrollRect(int target);
    // For a second, drifts towards the entry that the row last moved to.
    engine::Routine moveTo();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    engine::Routine MoveTotarget(EntryRef entry, bool isUserAnim);
    void Snap(EntryRef entry, float seconds);
    EntryRef NearestEntry() const;
    void ShowOffer();
    void Buy();
    void Equip();

    engine::Ref<UIText> GoodsNameText;
    engine::Ref<UIText> GoodsInfoText;
    engine::Ref<engine::Button> buyBtn;
    engine::Ref<UIText> buyText;  // on the button, for what is owned
    engine::Ref<engine::Text> buyResourceText;
    engine::Ref<engine::Object> resourceGo;  // on the button, for what is not
    engine::Ref<engine::Object> goodsGroup;
    engine::Template goodsPrefab;
    engine::Ref<engine::Object> xPoint;  // the marker
    engine::Ref<engine::ScrollView> scroll_;
    engine::Event<> onBought;

    std::vector<EntryRef> goodsPrefabList;
    int CurrentGameObjectIndex = 0;
    EntryRef _data;
    bool _hasShownOwned = false;
    bool isMoving = false;  // during a snap, the entries that pass the marker are not selected
    engine::Tween scrollTweener;
};
