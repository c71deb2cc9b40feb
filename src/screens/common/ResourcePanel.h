#pragma once

#include "framework/ui/UIPanel.h"
#include "screens/common/CommonResourcePrefab.h"

// The bar with the player's gold and strength, above the menus and the panels that cost something.
class ResourcePanel : public Vexa::UI::UIPanel {
public:
    static void Describe(engine::Fields<ResourcePanel>& fields);

    // The newest bar, if it is still there.
    static engine::Ref<ResourcePanel> Inst() { return _inst; }

    engine::Ref<CommonResourcePrefab> GoldPrefab() const { return _goldPrefab; }
    engine::Ref<CommonResourcePrefab> StrengthPrefab() const { return _strengthPrefab; }
    void GoldChange() {}

private:
    void OnCreate() override;

    engine::Ref<CommonResourcePrefab> AddCounter(ResourceType type);

    static inline engine::Ref<ResourcePanel> _inst;

    engine::Ref<engine::Object> TopGroup;
    engine::Ref<CommonResourcePrefab> _goldPrefab;
    engine::Ref<CommonResourcePrefab> _strengthPrefab;
};
