#pragma once

#include "engine/core/Hook.h"
#include "engine/scene/Component.h"

class SettlementPanel_ResourcePanel_Prefab;

// The settlement's own bar of gold and strength, which stands in for the shared one so that it can hold back the
// bonus until the chest has paid it out.
class SettlementPanel_ResourcePanel : public engine::Component {
public:
    using Counter = SettlementPanel_ResourcePanel_Prefab;

    static void Describe(engine::Fields<SettlementPanel_ResourcePanel>& fields);

    // `addGold` is in the archive already, and is left out of the figure until AddGold brings it.
    void Init(int addGold);
    void AddGold(int number);
    void PlayAddFX();
    Counter& Gold() const { return *Gold_go; }

    // The figure that the gold counter is heading for.
    engine::Hook<int> OnGoldChangeEvent;

private:
    engine::Ref<engine::Object> TopGroup;
    engine::Ref<Counter> _prefab;

    engine::Ref<Counter> Gold_go;
    engine::Ref<Counter> Strength_go;
};
