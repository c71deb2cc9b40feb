/*
 * Binds the fields of the settings asset to the names they are stored under, and fetches that
 * asset for the ad code and other callers.
 */
#include "services/ServiceSettings.h"

#include "engine/content/Fields.h"

using namespace engine;

// Each string is the key that is paired with a member, so renaming one side alone leaves the asset
// data and the code out of step.
void ServiceSettings::Describe(Fields<ServiceSettings>& fields) {
    fields.Add("packageId", &ServiceSettings::packageId)
        .Add("storeDetailsPage", &ServiceSettings::storeDetailsPage)
        .Add("adSdkKey", &ServiceSettings::adSdkKey)
        .Add("interstitialAdUnit", &ServiceSettings::interstitialAdUnit)
        .Add("rewardedAdUnit", &ServiceSettings::rewardedAdUnit)
        .Add("analyticsAppId", &ServiceSettings::analyticsAppId)
        .Add("analyticsEndpoint", &ServiceSettings::analyticsEndpoint)
        .Add("analyticsLogger", &ServiceSettings::analyticsLogger)
        .Add("attributionAppToken", &ServiceSettings::attributionAppToken)
        .Add("attributionChannel", &ServiceSettings::attributionChannel)
        .Add("attributionMessageObject", &ServiceSettings::attributionMessageObject)
        .Add("attributionEventTokens", &ServiceSettings::attributionEventTokens);
}

// The loaded asset is dereferenced unchecked, so it has to exist under exactly this name.
const ServiceSettings& ServiceSettings::Get() {
    return *LoadAsset<ServiceSettings>("ServiceSettings");
}
