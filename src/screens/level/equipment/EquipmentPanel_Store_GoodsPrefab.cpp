/*
 * Shows one piece of goods with its icon, lock and toggle, and hands its data to the store when
 * the toggle goes on. Init must run before the rest, as it fills _data.
 */
#include "screens/level/equipment/EquipmentPanel_Store_GoodsPrefab.h"

#include "engine/content/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "framework/ui/SpriteDatabase.h"
#include "screens/level/equipment/EquipmentPanel_Store.h"

using namespace engine;

void EquipmentPanel_Store_GoodsPrefab::Describe(Fields<EquipmentPanel_Store_GoodsPrefab>& fields) {
    using Entry = EquipmentPanel_Store_GoodsPrefab;
    fields.Add("_storePanel", &Entry::_storePanel)
        .Add("_trailSpriteData", &Entry::_trailSpriteData)
        .Add("_ballSpriteData", &Entry::_ballSpriteData)
        .Add("_icon", &Entry::_icon)
        .Add("_toggle", &Entry::_toggle)
        .Add("_lockedImage", &Entry::_lockedImage)
        .Method("OnToggleClick", &Entry::OnToggleClick);
}

void EquipmentPanel_Store_GoodsPrefab::Init(const UIGoodsData& data) {
    _data = data;
    // Balls and trails have separate sprite databases, both searched by the item's ResourceName.
    _icon->SetSprite((_data.IsTrail() ? _trailSpriteData : _ballSpriteData)->find(_data.Item->ResourceName));
    CheckStatus();
}

void EquipmentPanel_Store_GoodsPrefab::CheckStatus() {
    _lockedImage->Owner().SetActive(!_data.IsOwned());
    // The toggle of unowned goods is left alone, because being tried on is not a saved selection
    // and a refresh would otherwise switch it off.
    if (_data.IsOwned()) _toggle->SetOn(_data.IsSelected());
}

void EquipmentPanel_Store_GoodsPrefab::OnToggleClick(bool isOn) {
    if (isOn) _storePanel->SetCurrentGoods(_data);
}
