/*
 * Builds the settlement's bar from two copies of one counter widget, one for gold and one for
 * strength, and passes the chest's gold and its effect on to the gold counter.
 */
#include "screens/settlement/SettlementPanel_ResourcePanel.h"

#include "engine/content/Fields.h"
#include "screens/common/ScreenTools.h"
#include "screens/settlement/SettlementPanel_ResourcePanel_Prefab.h"

using namespace engine;

void SettlementPanel_ResourcePanel::Describe(Fields<SettlementPanel_ResourcePanel>& fields) {
    fields.Add("TopGroup", &SettlementPanel_ResourcePanel::TopGroup)
        .Add("_prefab", &SettlementPanel_ResourcePanel::_prefab);
}

// Must run before Gold, AddGold or PlayAddFX, which use Gold_go without checking it.
void SettlementPanel_ResourcePanel::Init(int addGold) {
    Gold_go = CopyWidget(*_prefab, *TopGroup);
    Gold_go->InitGold(addGold);
    Strength_go = CopyWidget(*_prefab, *TopGroup);
    Strength_go->Init(ResourceType::Strength);
}

void SettlementPanel_ResourcePanel::AddGold(int number) {
    Gold_go->AddGold(number);
}

void SettlementPanel_ResourcePanel::PlayAddFX() {
    Gold_go->PlayAddFX();
}
