/*
 * Fills a scrolling row with goods of one type, keeps one entry selected, and sells or equips it.
 * Scrolling, snapping and tapping select by turning on an entry's toggle, whose handler comes back
 * to ShowTrail; that sets _data, the preview and the button. Snaps run as a tween, with isMoving
 * raised so that entries passing the marker are left alone. Buying and equipping both work on
 * _data and end by refreshing the badges.
 */
#include "screens/store/StartPanel_StorePanel_Trail.h"

#include <algorithm>

#include "data/DataManager.h"
#include "data/archive/ArchiveManager.h"
#include "engine/content/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/App.h"
#include "framework/events/EventManager.h"
#include "framework/resource/ResourceManager.h"
#include "framework/ui/UIText.h"
#include "screens/common/ScreenTools.h"
#include "screens/level/equipment/UIGoodsData.h"
#include "screens/menu/CentredRow.h"
#include "screens/store/MainUI_Trail.h"
#include "screens/store/TrailingGoodsPrefab.h"

using namespace engine;
using namespace Vexa;

namespace {

constexpr float kSnapSeconds = 0.3f;
constexpr float kDriftSeconds = 1.0f;
// An entry this far from the marker, or farther, does not count as near it.
constexpr float kMarkerReach = 1000.0f;

}  // namespace

void StartPanel_StorePanel_Trail::Describe(Fields<StartPanel_StorePanel_Trail>& fields) {
    using List = StartPanel_StorePanel_Trail;
    fields.Add("GoodsNameText", &List::GoodsNameText)
        .Add("GoodsInfoText", &List::GoodsInfoText)
        .Add("buyBtn", &List::buyBtn)
        .Add("buyText", &List::buyText)
        .Add("buyResourceText", &List::buyResourceText)
        .Add("resourceGo", &List::resourceGo)
        .Add("goodsGroup", &List::goodsGroup)
        .Add("goodsPrefab", &List::goodsPrefab)
        .Add("xPoint", &List::xPoint)
        .Add("scroll_", &List::scroll_)
        .Add("onBought", &List::onBought)
        .Method("OnBuyBtnClick", &List::OnBuyBtnClick)
        .Method("OnScrollMove", &List::OnScrollMove);
}

void StartPanel_StorePanel_Trail::OnEnable() {
    MainUI_Trail::Inst()->Show();
}

void StartPanel_StorePanel_Trail::OnDisable() {
    // The preview is looked up again because it, or the whole app, may already be gone when this
    // component is switched off.
    if (App::IsInit() && MainUI_Trail::Inst()) MainUI_Trail::Inst()->Hide();
}

void StartPanel_StorePanel_Trail::OnDestroy() {
    // Equipping also raises this flag, since Equip ends in ShowOffer with an item that is owned.
    if (_hasShownOwned && App::IsInit()) App::Archive().Save();
}

// Pending work is ended before the entries go: a MoveTotarget still waiting for its frame would
// otherwise snap to an entry that is no longer in the row.
void StartPanel_StorePanel_Trail::Init(Data::ItemType type_) {
    Owner().SetActive(true);
    StopAllRoutines();
    StopDoTween();
    // The exchange empties the member first, so anything that runs during the destruction sees an
    // empty row instead of half-destroyed entries.
    for (const EntryRef& entry : std::exchange(goodsPrefabList, {})) entry->Owner().DestroyNow();

    EntryRef equipped;
    for (const UIGoodsData& goods : GoodsOfType(type_)) {
        const EntryRef entry = Instantiate(goodsPrefab, {.parent = goodsGroup})->GetComponent<TrailingGoodsPrefab>();
        entry->Init(goods);
        goodsPrefabList.push_back(entry);
        if (goods.IsSelected()) equipped = entry;
    }
    // With nothing of this type equipped, the row is filled but no entry is selected or centred.
    if (!equipped) return;
    MoveTrail(*equipped, false);
    Snap(equipped, 0.0f);  // so that not even the first frame shows the row elsewhere
}

void StartPanel_StorePanel_Trail::MoveTrail(TrailingGoodsPrefab& prefab, bool isUseAnim) {
    // Raised already here, not just in Snap, so that OnScrollMove selects nothing else during the
    // frame that MoveTotarget waits.
    isMoving = true;
    prefab.GetToggle().SetOn(true);
    StartRoutine(MoveTotarget(prefab, isUseAnim));
}

Routine StartPanel_StorePanel_Trail::MoveTotarget(EntryRef entry, bool isUserAnim) {
    // Turning the toggle on resizes entries, which shifts where they lie, so the row is measured a
    // frame later.
    co_await NextFrame();
    Snap(entry, isUserAnim ? kSnapSeconds : 0.0f);
}

void StartPanel_StorePanel_Trail::Snap(EntryRef entry, float seconds) {
    // The old tween is completed before isMoving is raised; the other way round, its arrive
    // callback could clear the flag for the new snap.
    scrollTweener.Complete();
    isMoving = true;
    // The entry must be in goodsPrefabList. For one that is not, the index would equal the list's
    // size, and at() in CalculationScrollRect would throw.
    CurrentGameObjectIndex = static_cast<int>(std::ranges::find(goodsPrefabList, entry) - goodsPrefabList.begin());
    const auto arrive = [this] { isMoving = false; };
    const float position = CalculationScrollRect(CurrentGameObjectIndex);
    scrollTweener = ScrollTo(*scroll_, position, seconds).OnComplete({this, arrive});
}

float StartPanel_StorePanel_Trail::CalculationScrollRect(int target) {
    PadRowEnds(*scroll_);
    return CentringPosition(*scroll_, goodsPrefabList.at(target)->Owner());
}

void StartPanel_StorePanel_Trail::StopDoTween() {
    // Cleared by hand as well, because MoveTrail raises the flag a frame before there is a tween
    // to clear it.
    isMoving = false;
    scrollTweener.Complete();
}

Routine StartPanel_StorePanel_Trail::moveTo() {
    for (float elapsed = 0.0f; elapsed < kDriftSeconds; elapsed += Time::RealDelta()) {
        const float goal = CalculationScrollRect(CurrentGameObjectIndex);
        // The step is at most one unit of scroll position for each real second: a frame of 0.02 s
        // moves the row by 0.02 or less. The goal is worked out anew each frame, so it follows
        // changes in the row.
        scroll_->SetHorizontalPosition(MoveTowards(scroll_->HorizontalPosition(), goal, Time::RealDelta()));
        co_await NextFrame();
    }
}

auto StartPanel_StorePanel_Trail::NearestEntry() const -> EntryRef {
    EntryRef nearest;
    float least = kMarkerReach;
    for (const EntryRef& entry : goodsPrefabList) {
        const float distance = Distance(entry->Owner().Position(), xPoint->Position());
        // On a tie the earlier entry wins: distances of 120, 40 and 40 give the second. An empty
        // row, or one wholly out of reach, gives null.
        if (distance >= least) continue;
        least = distance;
        nearest = entry;
    }
    return nearest;
}

void StartPanel_StorePanel_Trail::OnScrollMove() {
    const EntryRef nearest = isMoving ? nullptr : NearestEntry();
    // The toggle's handler stores the new entry in _data through ShowTrail, so the sound plays
    // once as an entry reaches the marker and not on every scroll event.
    if (!nearest || nearest == _data) return;
    nearest->GetToggle().SetOn(true);
    App::Resource().CreateWithAudio("Tick");
}

void StartPanel_StorePanel_Trail::OnScrollUp() {
    // Goes through MoveTrail with animation, and so also centres an entry that OnScrollMove has
    // already selected.
    if (const EntryRef nearest = NearestEntry()) nearest->OnBtnClick();
}

void StartPanel_StorePanel_Trail::ShowTrail(TrailingGoodsPrefab& data) {
    // Set before anything else, as ShowOffer reads the item from here.
    _data = data;
    const UIGoodsData& goods = data.Data();
    GoodsNameText->SetText(goods.Item->DisplayName);
    GoodsInfoText->SetText(goods.Item->Description);
    GoodsInfoText->Owner().SetActive(!goods.IsTrail());
    if (goods.IsTrail()) {
        MainUI_Trail::Inst()->SetCurrentTrail(goods.Item->ID);
    } else {
        MainUI_Trail::Inst()->InitRole(goods.Item->ID);
    }
    ShowOffer();
}

void StartPanel_StorePanel_Trail::ShowOffer() {
    const UIGoodsData& goods = _data->Data();
    const bool isOwned = goods.IsOwned();
    // Being selected counts only for an owned item. That leaves three states: equipped with the
    // button off, owned with "Equip", and unowned with the price, where 300 reads "x300".
    const bool isEquipped = isOwned && goods.IsSelected();
    _hasShownOwned |= isOwned;

    buyBtn->SetInteractable(!isEquipped);
    buyText->Owner().SetActive(isOwned);
    buyText->SetText(isEquipped ? "Equipped" : "Equip");
    resourceGo->SetActive(!isOwned);
    buyResourceText->SetText("x" + std::to_string(goods.Goods->Price));
}

void StartPanel_StorePanel_Trail::OnBuyBtnClick() {
    if (!_data) return;
    if (_data->Data().IsOwned()) {
        Equip();
        App::Resource().CreateWithAudio("Shield");
    } else {
        Buy();
    }
    // Equipping changes two badges, the new item's and that of the one it replaces, so the whole
    // row is refreshed.
    for (const EntryRef& entry : goodsPrefabList) entry->CheckStatus();
}

void StartPanel_StorePanel_Trail::Equip() {
    _data->Data().Select();
    // Shows the same entry again, so that the button turns to "Equipped".
    ShowTrail(*_data);
}

void StartPanel_StorePanel_Trail::Buy() {
    const UIGoodsData& goods = _data->Data();
    if (App::Archive().Gold() < goods.Goods->Price) return Refuse("NoMoney");
    App::Purchase().PurchaseGoodsWithID(goods.Goods->ID, {this, &StartPanel_StorePanel_Trail::BuyCallBack});
    // Equipping and reporting depend on ownership at this moment. If the purchase was refused, or
    // is not finished when the call returns, neither happens here.
    if (!goods.IsOwned()) return;
    Equip();
    SDKBuyEvent(goods.Item->ID);
}

void StartPanel_StorePanel_Trail::BuyCallBack(Data::PurchaseStatus status, int) {
    if (status != Data::PurchaseStatus::Success) return;
    // The entry is already in the preview; showing it again swaps the price on the button for the
    // owned state.
    ShowTrail(*_data);
    App::Resource().CreateWithAudio("Purchase");
    onBought();
}

void StartPanel_StorePanel_Trail::SDKBuyEvent(int itemId) {
    const Data::ItemData& item = *App::Data().LoadItem(itemId);
    if (!item.IsOwnable()) return;
    const bool isBall = item.Type == Data::ItemType::Ball;
    const auto [chapter, bigLevel, level] = App::Archive().GetFarthestChapterLevel();
    // The first two values are the ball and the trail, with 0 for the one not bought: ball 7 sends
    // 7, 0 and trail 7 sends 0, 7. The gold is what remains after the purchase, and the level goes
    // from the smallest unit to the largest.
    App::Event().Call(EventNames::SDK::OnStore, isBall ? itemId : 0, isBall ? 0 : itemId, App::Archive().Gold(), level,
                      bigLevel, chapter);
}
