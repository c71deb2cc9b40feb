#include "services/Register.h"

#include "engine/content/Registry.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsManager.h"

void RegisterServices(engine::Registry& registry) {
    registry.Add<Vexa::AdsManager, Vexa::AnalyticsManager>();
}
