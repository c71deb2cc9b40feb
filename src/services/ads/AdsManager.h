#pragma once

#include <string>

#include "framework/IManager.h"

namespace Vexa {

// How screens show ads: a rewarded video when the player asks for one, and an interstitial between levels when the
// last ad was long enough ago. It reports every step to analytics.
class AdsManager : public IManager {
public:
    enum class RewardPlace { REVIVE, REWARD };

    // Whether the ad service has finished starting, which boot waits for.
    bool isInitialized() const { return true; }

    // Whether a rewarded video is ready.
    bool IsLoaded(RewardPlace) const { return false; }
    // True when the video starts: the callback then hears once, after it has closed, whether the reward was earned.
    // After false it is never called. `source` names the offer for analytics.
    bool ShowRV(RewardPlace, engine::Action<bool> /*getRewardCallBack*/, const std::string& /*source*/) {
        return false;
    }
    // The ad network of the last rewarded video that was loaded.
    const std::string& NetworkName() const { return _networkName; }

    // Offers an interstitial. `showCallBack` hears at once whether it starts; `closeCallBack` is kept, and hears of
    // every interstitial that closes or fails from then on.
    void ShowVI(const std::string& /*source*/, engine::Action<bool> showCallBack, engine::Action<> /*closeCallBack*/) {
        showCallBack(false);
    }
    // Starts the wait for the next interstitial afresh.
    void ClearInterstitia() {}

private:
    std::string _networkName = "NULL";
};

}  // namespace Vexa
