/*
 * Draws strength and revive coins from the archive when one of their events fires, and redraws the
 * recovery time frame by frame while strength is empty. Follow picks the icon, draws the first
 * figure and adds the listeners. The handlers read the totals afresh and use the reported change
 * just for its sign: below zero calls the subclass's Consume. Gold gets its icon here and nothing
 * more.
 */
#include "screens/common/ResourceCounter.h"

#include <fmt/format.h>

#include "data/archive/ArchiveManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Fields.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/App.h"
#include "framework/events/EventManager.h"
#include "framework/ui/SpriteDatabase.h"
#include "screens/common/ScreenTools.h"

using namespace engine;
using Vexa::App;

namespace {

const char* IconName(ResourceType type) {
    switch (type) {
        case ResourceType::Gold: return "ic_resource_money";
        case ResourceType::Strength: return "ic_resource_battery";
        default: return "ic_resource_resurgence";
    }
}

}  // namespace

void ResourceCounter::Describe(Fields<ResourceCounter>& fields) {
    fields.Add("NumberText", &ResourceCounter::NumberText)
        .Add("ResourceIcon", &ResourceCounter::ResourceIcon)
        .Add("resourceSpriteData", &ResourceCounter::resourceSpriteData)
        .Add("AddFX", &ResourceCounter::AddFX)
        .Add("AddSoud", &ResourceCounter::AddSoud);
}

void ResourceCounter::PlayAddFX() {
    if (!IsRunning()) return;
    AddFX->Play();
    AddSoud->Play();
}

void ResourceCounter::Follow(ResourceType type) {
    currentResourceType = type;
    ResourceIcon->SetSprite(resourceSpriteData->find(IconName(type)));

    Vexa::EventManager& bus = App::Event();
    if (type == ResourceType::Strength) {
        // A change of 0 draws the first figure without playing the loss effect.
        OnStrengthChange(0);
        bus.Add(EventNames::Archive::Strength, this, &ResourceCounter::OnStrengthChange);
        bus.Add(EventNames::Archive::MaxStrength, this, &ResourceCounter::OnStrengthChange);
    } else if (type == ResourceType::ReviveCoin) {
        OnReviveCoinChange(0);
        bus.Add(EventNames::Archive::ReviveCoin, this, &ResourceCounter::OnReviveCoinChange);
        bus.Add(EventNames::Archive::MaxReviveCoin, this, &ResourceCounter::OnReviveCoinChange);
    }
}

void ResourceCounter::OnFrame() {
    // This stops as soon as there is strength again, so the way back from the timer to the count
    // is left to OnStrengthChange.
    if (currentResourceType == ResourceType::Strength && !App::Archive().CheckStrength()) ShowStrength();
}

std::string ResourceCounter::GetTimeStr(float seconds) {
    const int whole = static_cast<int>(seconds);
    // The fraction is cut off, not rounded: 65.9 becomes 65, which gives "1:5".
    return fmt::format("{}:{}", whole / 60, whole % 60);
}

void ResourceCounter::ShowStrength() {
    const Vexa::ArchiveManager& archive = App::Archive();
    if (archive.CheckStrength()) {
        // Both branches set the colour, or the grey of the timer would stay on the count.
        NumberText->SetColor(kWhite);
        NumberText->SetText(fmt::format("{}/{}", archive.Strength(), archive.MaxStrength()));
    } else {
        NumberText->SetColor(kGrey);
        NumberText->SetText(GetTimeStr(archive.StrengthRecoveryTimer()));
    }
}

void ResourceCounter::OnStrengthChange(int change) {
    if (change < 0) Consume();
    ShowStrength();
}

void ResourceCounter::OnReviveCoinChange(int change) {
    if (change < 0) Consume();
    NumberText->SetText(fmt::format("{}/{}", App::Archive().ReviveCoin(), App::Archive().MaxReviveCoin()));
}
