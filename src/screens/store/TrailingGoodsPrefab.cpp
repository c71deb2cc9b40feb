/*
 * Shows one item of a goods list and passes its selection on to the store. The toggle drives the
 * look: turned on, it enlarges the entry and calls the list's ShowTrail; turned off, it shrinks
 * it. A click takes the longer way through the list's MoveTrail, which turns the toggle on and
 * scrolls as well.
 */
#include "screens/store/TrailingGoodsPrefab.h"

#include "engine/content/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Toggle.h"
#include "framework/ui/SpriteDatabase.h"
#include "screens/store/StartPanel_StorePanel_Trail.h"

using namespace engine;

namespace {

// Lists are drawn at three times these sizes.
constexpr float kSelectedSize = 64.0f;
// Drawn at 3 x 41.67, about 125, against 3 x 64 = 192 for the selected entry.
constexpr float kUnselectedSize = 41.67f;

constexpr float kUnselectedAlpha = 0.4f;
constexpr float kFadeSeconds = 0.3f;

}  // namespace

void TrailingGoodsPrefab::Describe(Fields<TrailingGoodsPrefab>& fields) {
    fields.Add("toggle", &TrailingGoodsPrefab::toggle)
        .Add("traillingIcon", &TrailingGoodsPrefab::traillingIcon)
        .Add("trailSpriteData", &TrailingGoodsPrefab::trailSpriteData)
        .Add("ballSpriteData", &TrailingGoodsPrefab::ballSpriteData)
        .Add("statusImage", &TrailingGoodsPrefab::statusImage)
        .Add("equiped_", &TrailingGoodsPrefab::equiped_)
        .Add("locked_", &TrailingGoodsPrefab::locked_)
        .Method("OnToggleClick", &TrailingGoodsPrefab::OnToggleClick);
}

void TrailingGoodsPrefab::Init(const UIGoodsData& data) {
    _data = data;
    Owner().SetName(data.Item->ResourceName);
    Owner().SetActive(true);
    traillingIcon->SetSprite((data.IsTrail() ? trailSpriteData : ballSpriteData)->find(data.Item->ResourceName));
    CheckStatus();
}

void TrailingGoodsPrefab::CheckStatus() {
    statusImage->SetSprite(_data.IsOwned() ? equiped_ : locked_);
    // An unowned item shows the lock and the equipped one its badge; an item that is owned but not
    // equipped shows neither.
    statusImage->Owner().SetActive(!_data.IsOwned() || _data.IsSelected());
}

void TrailingGoodsPrefab::onSelect() {
    SetLook(kSelectedSize, 1.0f);
}

void TrailingGoodsPrefab::onUnSelect() {
    SetLook(kUnselectedSize, kUnselectedAlpha);
    // The parent must carry a Layout, which closes the gap that the smaller entry leaves.
    Owner().Parent()->GetComponent<Layout>()->Rebuild();
}

void TrailingGoodsPrefab::SetLook(float size, float iconAlpha) {
    // Ends the previous fade first, so that two fades do not pull at the same icon when the
    // selection changes quickly.
    ner.Complete();
    GetComponent<Rect>()->SetSize(Vec2(size));
    ner = tween::Fade(*traillingIcon, iconAlpha, kFadeSeconds);
}

Ref<StartPanel_StorePanel_Trail> TrailingGoodsPrefab::stroePanel() const {
    return Owner().GetComponentInParents<StartPanel_StorePanel_Trail>();
}

void TrailingGoodsPrefab::OnToggleClick(bool isOk) {
    if (!isOk) return onUnSelect();
    onSelect();
    // Outside the store page there is no such list, and the entry only changes its look.
    // OnBtnClick has no such check and needs the list.
    if (const auto list = stroePanel()) list->ShowTrail(*this);
}

void TrailingGoodsPrefab::OnBtnClick() {
    stroePanel()->MoveTrail(*this, true);
}
