/*
 * Gives the engine's registry the data layer's types, the three managers in one call and the three
 * settings types in another.
 */
#include "data/Register.h"

#include "data/DataManager.h"
#include "data/PurchaseManager.h"
#include "data/archive/ArchiveManager.h"
#include "data/settings/GlobalData.h"
#include "data/settings/LayerResources.h"
#include "data/settings/SkillResources.h"
#include "engine/content/Registry.h"

void RegisterData(engine::Registry& registry) {
    registry.Add<Vexa::DataManager, Vexa::ArchiveManager, Vexa::PurchaseManager>();
    registry.Add<GlobalData, LayerResources, Vexa::Data::SkillResources>();
}
