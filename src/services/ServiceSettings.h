#pragma once

#include <map>
#include <string>

#include "engine/content/Asset.h"
#include "engine/scene/Template.h"

// The ids and keys by which the ad and analytics services know this build of the game.
struct ServiceSettings : engine::Asset {
    static void Describe(engine::Fields<ServiceSettings>& fields);
    static const ServiceSettings& Get();

    std::string packageId;
    std::string storeDetailsPage;  // where the app store shows the app whose id it is given

    std::string adSdkKey;
    std::string interstitialAdUnit;
    std::string rewardedAdUnit;

    std::string analyticsAppId;
    std::string analyticsEndpoint;
    engine::Template analyticsLogger;

    std::string attributionAppToken;
    std::string attributionChannel;  // the store that this build is for
    std::string attributionMessageObject;
    std::map<std::string, std::string> attributionEventTokens;  // by the name of the milestone
};
