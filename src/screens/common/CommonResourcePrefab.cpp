/*
 * Gold changes come from the archive's event and part ways by sign. A gain goes to a floating
 * label, which adds up gains and at last calls AddGoldAnim to count the figure up to the archive's
 * total. A loss stops the count, writes the total and plays the puff. Init leaves strength and
 * revive coins to the base class through Follow.
 */
#include "screens/common/CommonResourcePrefab.h"

#include "data/archive/ArchiveManager.h"
#include "engine/content/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/App.h"
#include "framework/events/EventManager.h"
#include "framework/ui/UIManager.h"
#include "screens/common/CommonResource_AddPrefab.h"
#include "screens/common/CounterEffects.h"
#include "screens/common/ScreenTools.h"

using namespace engine;
using Vexa::App;

namespace {

constexpr Vec3 kGainLabelPlace{0.0f, -20.0f, 0.0f};

}  // namespace

void CommonResourcePrefab::Describe(Fields<CommonResourcePrefab>& fields) {
    fields.Inherit<ResourceCounter>()
        .Add("AddBtn", &CommonResourcePrefab::AddBtn)
        .Add("_addPrefab", &CommonResourcePrefab::_addPrefab)
        .Add("iconGroup", &CommonResourcePrefab::iconGroup)
        .Method("OnAddBtnClick", &CommonResourcePrefab::OnAddBtnClick);
}

void CommonResourcePrefab::Init(ResourceType type) {
    Follow(type);
    AddBtn->Owner().SetActive(type == ResourceType::Strength);
    if (type == ResourceType::Gold) {
        Figure().SetText(std::to_string(App::Archive().Gold()));
        // Follow adds no listener for gold, so without this one the figure would miss later
        // changes.
        App::Event().Add(EventNames::Archive::Gold, this, &CommonResourcePrefab::OnGoldChange);
    }
    Owner().SetActive(true);
}

void CommonResourcePrefab::OnAddBtnClick() {
    if (CurrentResourceType() != ResourceType::Strength) return;
    App::UI().ShowPanel("AddResourcePanel", PanelArgs("CommonResourcePanel"));
}

void CommonResourcePrefab::AddGoldAnim(int) {
    _countUp.Stop();
    // The shown figure is the starting point and must read as a whole number. With 120 shown and
    // 170 in the archive it counts from 120 to 170, whatever sum the label reported.
    _countUp = StartRoutine(CountUp(Figure(), std::stoi(Figure().GetText()), App::Archive().Gold()));
}

void CommonResourcePrefab::Consume() {
    PlayLossPuff(*ResourceIcon_(), *iconGroup);
}

void CommonResourcePrefab::OnGoldChange(int change) {
    if (change < 0) {
        _countUp.Stop();  // It would end on the gold from before the loss.
        Figure().SetText(std::to_string(App::Archive().Gold()));
        Consume();
    } else if (Owner().IsActive()) {
        // A leaving label has already reported its sum, so a gain added to it would not be
        // reported.
        if (!goldGo || goldGo->IsLeaving()) goldGo = CopyWidget(*_addPrefab, Owner());
        goldGo->Owner().SetLocalPosition(kGainLabelPlace);
        goldGo->AddNumber(change, {this, &CommonResourcePrefab::AddGoldAnim});
    }
}
