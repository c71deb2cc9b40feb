// The lowest tier: one driver for each ad unit of the mediation service.
#pragma once

#include <atomic>
#include <optional>

#include "services/ads/request/BaseDriver.h"
#include "services/sdk/MediationSdk.h"

namespace Ads {

// Picks its own unit's reports out of the service's, and passes them on from whichever thread they came.
class SdkDriver : public BaseDriver {
public:
    void Init(AdsCallback& callback) override;
    bool isLoaded() const override;
    bool isBusy() const override { return _busy; }
    bool isPlaying() const override { return _playing; }
    bool Show() override;
    void doRequest() override;

protected:
    SdkDriver(AdKind kind, std::string unit) : adUnitId(std::move(unit)), _kind(kind) {}

    const std::string adUnitId;

private:
    void OnReport(const AdReport& report);

    const AdKind _kind;
    std::atomic<bool> _busy = false;
    std::atomic<bool> _playing = false;
    std::optional<Reports<AdReport>::Subscription> _subscription;
};

class ALMaxInterstitialDriver : public SdkDriver {
public:
    explicit ALMaxInterstitialDriver(std::string unit) : SdkDriver(AdKind::Interstitial, std::move(unit)) {}

    std::string getName() const override { return "ALMaxInterstitialDriver" + adUnitId; }
};

class ALMaxRewardedDriver : public SdkDriver {
public:
    explicit ALMaxRewardedDriver(std::string unit) : SdkDriver(AdKind::Rewarded, std::move(unit)) {}

    // Refuses to replace a video that is ready.
    void doRequest() override;
    std::string getName() const override { return "ALMaxRewardedDriver" + adUnitId; }
};

}  // namespace Ads
