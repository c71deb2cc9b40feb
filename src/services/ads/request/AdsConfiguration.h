// Which ad units the game has, and which of them serve which adapter.
#pragma once

#include <string>
#include <vector>

namespace Ads {

// Only ALMAX slots have drivers; the others are ignored.
enum class AdsMediationType { ADMOB, MOPUB, ALMAX, UNION };

// Which request loop keeps a slot filled.
enum class RequestStrategy { FIXED, FIXEDCN, CONFIGURED };

// An ad unit of the mediation service.
struct AdsSlot {
    char code = '\0';  // stands for the slot in a placement
    AdsMediationType mediation = AdsMediationType::ALMAX;
    std::string slotId;
    RequestStrategy strategy = RequestStrategy::FIXED;
};

struct AdsPlacement {
    std::string name;
    std::string slots;  // as CombinedDriver reads them; empty for every slot of the kind
};

struct AdsConfiguration {
    // For the kinds of mediation that have no drivers.
    std::string admobAppId;
    std::string mopubAppId;

    std::vector<AdsSlot> interstitialSlots;
    std::vector<AdsSlot> rewardedSlots;
    // A placement's index is the id of its adapter.
    std::vector<AdsPlacement> interstitial;
    std::vector<AdsPlacement> rewarded;
};

}  // namespace Ads
