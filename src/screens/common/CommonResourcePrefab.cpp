#include "screens/common/CommonResourcePrefab.h"

#include <fmt/format.h>

#include "data/archive/ArchiveManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Fields.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/App.h"
#include "framework/events/EventManager.h"
#include "framework/ui/SpriteDatabase.h"
#include "framework/ui/UIManager.h"
#include "screens/common/CommonResource_AddPrefab.h"
#include "screens/common/CounterEffects.h"
#include "screens/common/ScreenTools.h"

using namespace engine;
using Vexa::App;

namespace {

constexpr Vec3 kGainLabelPlace{0.0f, -20.0f, 0.0f};

}  // namespace

const char* ResourceIconName(ResourceType type) {
    switch (type) {
        case ResourceType::Gold: return "ic_resource_money";
        case ResourceType::Strength: return "ic_resource_battery";
        default: return "ic_resource_resurgence";
    }
}

void CommonResourcePrefab::Describe(Fields<CommonResourcePrefab>& fields) {
    fields.Add("NumberText", &CommonResourcePrefab::NumberText)
        .Add("ResourceIcon", &CommonResourcePrefab::ResourceIcon)
        .Add("AddBtn", &CommonResourcePrefab::AddBtn)
        .Add("resourceSpriteData", &CommonResourcePrefab::resourceSpriteData)
        .Add("_addPrefab", &CommonResourcePrefab::_addPrefab)
        .Add("AddFX", &CommonResourcePrefab::AddFX)
        .Add("AddSoud", &CommonResourcePrefab::AddSoud)
        .Add("iconGroup", &CommonResourcePrefab::iconGroup)
        .Method("OnAddBtnClick", &CommonResourcePrefab::OnAddBtnClick);
}

void CommonResourcePrefab::Init(ResourceType type) {
    currentResourceType = type;
    ResourceIcon->SetSprite(resourceSpriteData->find(ResourceIconName(type)));
    AddBtn->Owner().SetActive(type == ResourceType::Strength);

    Vexa::EventManager& bus = App::Event();
    switch (type) {
        case ResourceType::Gold:
            NumberText->SetText(std::to_string(App::Archive().Gold()));
            bus.Add(EventNames::Archive::Gold, this, &CommonResourcePrefab::OnGoldChange);
            break;
        case ResourceType::Strength:
            OnStrengthChange(0);
            bus.Add(EventNames::Archive::Strength, this, &CommonResourcePrefab::OnStrengthChange);
            bus.Add(EventNames::Archive::MaxStrength, this, &CommonResourcePrefab::OnStrengthChange);
            break;
        case ResourceType::ReviveCoin:
            OnReviveCoinChange(0);
            bus.Add(EventNames::Archive::ReviveCoin, this, &CommonResourcePrefab::OnReviveCoinChange);
            bus.Add(EventNames::Archive::MaxReviveCoin, this, &CommonResourcePrefab::OnReviveCoinChange);
            break;
    }
    Owner().SetActive(true);
}

void CommonResourcePrefab::OnAddBtnClick() {
    if (currentResourceType != ResourceType::Strength) return;
    App::UI().ShowPanel("AddResourcePanel", PanelArgs("CommonResourcePanel"));
}

void CommonResourcePrefab::PlayAddFX() {
    AddFX->Play();
    AddSoud->Play();
}

void CommonResourcePrefab::AddGoldAnim(int) {
    _countUp.Stop();
    _countUp = StartRoutine(CountUp(NumberText, std::stoi(NumberText->GetText()), App::Archive().Gold()));
}

void CommonResourcePrefab::OnFrame() {
    if (currentResourceType == ResourceType::Strength && !App::Archive().CheckStrength()) ShowStrength(*NumberText);
}

void CommonResourcePrefab::OnGoldChange(int change) {
    if (change < 0) {
        _countUp.Stop();  // It would end on the gold from before the loss.
        NumberText->SetText(std::to_string(App::Archive().Gold()));
        PlayLossPuff(*ResourceIcon, *iconGroup);
    } else if (Owner().IsActive()) {
        if (!goldGo || goldGo->IsLeaving()) goldGo = CopyWidget(*_addPrefab, Owner());
        goldGo->Owner().SetLocalPosition(kGainLabelPlace);
        goldGo->AddNumber(change, {this, &CommonResourcePrefab::AddGoldAnim});
    }
}

void CommonResourcePrefab::OnStrengthChange(int change) {
    if (change < 0) PlayLossPuff(*ResourceIcon, *iconGroup);
    ShowStrength(*NumberText);
}

void CommonResourcePrefab::OnReviveCoinChange(int change) {
    if (change < 0) PlayLossPuff(*ResourceIcon, *iconGroup);
    NumberText->SetText(fmt::format("{}/{}", App::Archive().ReviveCoin(), App::Archive().MaxReviveCoin()));
}
