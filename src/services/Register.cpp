/*
 * Adds the two managers and three further service types to the registry that the caller hands in.
 */
#include "services/Register.h"

#include "engine/content/Registry.h"
#include "services/ServiceSettings.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/OVALog.h"
#include "services/local/AdCard.h"

void RegisterServices(engine::Registry& registry) {
    registry.Add<Vexa::AdsManager, Vexa::AnalyticsManager>();
    registry.Add<AdCard, OVALog, ServiceSettings>();
}
