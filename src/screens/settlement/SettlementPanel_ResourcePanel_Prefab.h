#pragma once

#include "screens/common/CommonResource_AddPrefab.h"
#include "screens/common/ResourceCounter.h"

class SettlementPanel_ResourcePanel;

// The "+n" under the settlement's gold counter.
class SettlementPanel_ResourcePanel_Prefab_AddPrefab : public CommonResource_AddPrefab {};

// One counter of the settlement's bar. Its gold is the archive's, less what the chest has yet to hand over.
class SettlementPanel_ResourcePanel_Prefab : public ResourceCounter {
public:
    static void Describe(engine::Fields<SettlementPanel_ResourcePanel_Prefab>& fields);

    void InitGold(int addGoldNumber);
    // For strength and revive coins.
    void Init(ResourceType type);
    // Announces gold that was held back, and then counts it on.
    void AddGold(int number);

    void OnAddBtnClick();
    void OnBuyStrength();

    // Gold that the archive gains while this is set is held back for a later AddGold.
    bool CloseGoldEvent = false;

private:
    void OnEnable() override;
    void Consume() override;

    void OnGoldChange(int sum);
    void OnGoldChange2(int change);
    int GoldToShow() const;
    void ShowGold();

    engine::Ref<CommonResource_AddPrefab> _prefab;
    engine::Ref<SettlementPanel_ResourcePanel> _resourcePanel;
    engine::Ref<engine::Object> addBtn;
    engine::Ref<engine::Object> iconGroup;

    int currentGold = 0;  // the figure shown, or the one that the count-up will end on
    int _heldBack = 0;
    int _announced = 0;  // the part of it that the marker shows
    engine::JobHandle ct;
    engine::Ref<CommonResource_AddPrefab> _addPrefab;
};
