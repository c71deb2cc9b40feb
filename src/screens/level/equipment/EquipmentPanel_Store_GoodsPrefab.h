#pragma once

#include "engine/scene/Component.h"
#include "screens/level/equipment/UIGoodsData.h"

namespace engine {
class Image;
class Toggle;
}  // namespace engine

class EquipmentPanel_Store;
class SpriteDatabase;

// One ball or trail on the equipment panel's shelf, with a lock until it is owned.
class EquipmentPanel_Store_GoodsPrefab : public engine::Component {
public:
    static void Describe(engine::Fields<EquipmentPanel_Store_GoodsPrefab>& fields);

    void Init(const UIGoodsData& data);
    const UIGoodsData& Data() const { return _data; }
    void CheckStatus();
    void OnToggleClick(bool isOn);

private:
    engine::Ref<EquipmentPanel_Store> _storePanel;
    engine::Ref<SpriteDatabase> _trailSpriteData;
    engine::Ref<SpriteDatabase> _ballSpriteData;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Toggle> _toggle;
    engine::Ref<engine::Image> _lockedImage;

    UIGoodsData _data;
};
