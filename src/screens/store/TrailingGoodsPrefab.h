#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"
#include "screens/level/equipment/UIGoodsData.h"

namespace engine {
class Image;
class Toggle;
}  // namespace engine

class SpriteDatabase;
class StartPanel_StorePanel_Trail;

// A ball or a trail in a store's list: its icon, and a badge while it is locked or equipped. The selected entry is
// larger and brighter than the others.
class TrailingGoodsPrefab : public engine::Component {
public:
    static void Describe(engine::Fields<TrailingGoodsPrefab>& fields);

    void Init(const UIGoodsData& data);
    const UIGoodsData& Data() const { return _data; }
    engine::Toggle& GetToggle() const { return *toggle; }

    void CheckStatus();
    void onSelect();
    void onUnSelect();

    void OnToggleClick(bool isOk);
    // Brings the entry to the middle of the store page's list.
    void OnBtnClick();

private:
    // The store page's list, if that is where the entry lies.
    engine::Ref<StartPanel_StorePanel_Trail> stroePanel() const;
    void SetLook(float size, float iconAlpha);

    engine::Ref<engine::Toggle> toggle;
    engine::Ref<engine::Image> traillingIcon;
    engine::Ref<SpriteDatabase> trailSpriteData;
    engine::Ref<SpriteDatabase> ballSpriteData;
    engine::Ref<engine::Image> statusImage;
    engine::Sprite equiped_;
    engine::Sprite locked_;

    UIGoodsData _data;
    engine::Tween ner;  // the icon's fade
};
