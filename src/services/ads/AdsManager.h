#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include "framework/IManager.h"
#include "services/ads/request/AdsAdapter.h"
#include "services/analytics/AnalyticsTypes.h"

namespace Vexa {

// How screens show ads: a rewarded video when the player asks for one, and an interstitial between levels when the
// last ad was long enough ago. It reports every step to analytics.
class AdsManager : public IManager {
public:
    enum class RewardPlace { REVIVE, REWARD };

    void OnRegist() override;

    // Whether the ad service has finished starting, which boot waits for.
    bool isInitialized() const { return *_isInitialized; }

    // Whether a rewarded video is ready.
    bool IsLoaded(RewardPlace place) const;
    // True when the video starts: the callback then hears once, after it has closed, whether the reward was earned.
    // After false it is never called. `source` names the offer for analytics.
    bool ShowRV(RewardPlace place, engine::Action<bool> getRewardCallBack, const std::string& source);
    // The ad network of the last rewarded video that was loaded.
    const std::string& NetworkName() const { return _networkName; }

    // Offers an interstitial. `showCallBack` hears at once whether it starts; `closeCallBack` is kept, and hears of
    // every interstitial that closes or fails from then on.
    void ShowVI(const std::string& source, engine::Action<bool> showCallBack, engine::Action<> closeCallBack);
    // Forgets the close callback.
    void CloseVIAdCallBack() { _interstitialAdCloseCallBack = nullptr; }
    // Starts the wait for the next interstitial afresh.
    void ClearInterstitia();

    void ShowMediationTestSuite() {}

private:
    void OnFrame() override;
    void OnAppQuit() override;

    void Subscribe();
    void InitAd();
    void NoteAdShown();

    void OnVideoLoad(Ads::AdsDriver* sender, const std::string& network);
    void OnVideoOpen(Ads::AdsDriver* sender, const std::string& network);
    void OnVideoReward(Ads::AdsDriver* sender, const std::string& network);
    void OnVideoClose(Ads::AdsDriver* sender, const std::string& network);
    engine::Routine UnlockUiLater();
    engine::Routine GetRewardLater();
    void GetReward();

    bool HasInterstitialCooledDown() const;
    void EndInterstitial(stepType step);

    // Shared with the ad service's thread, which sets it.
    const std::shared_ptr<std::atomic<bool>> _isInitialized = std::make_shared<std::atomic<bool>>(false);

    engine::Ref<Ads::AdsAdapter> _rewarded;
    std::unique_ptr<Ads::AdsCallback> _rewardCallback;
    std::string _networkName = "NULL";
    std::string _source = "NULL";
    engine::Action<bool> _getRewardCallback;
    bool _isClick = false;  // asking again for a video that has not come is not another click
    bool _isGetAdReward = false;

    engine::Ref<Ads::AdsAdapter> _interstitial;
    std::unique_ptr<Ads::AdsCallback> _interstitialCallback;
    std::string _interstitialNetworkName = "NULL";
    std::optional<std::string> _interstitialAdsource;
    engine::Action<> _interstitialAdCloseCallBack;
    float _interstitialTimer = 0.0f;   // game seconds since an ad closed or an interstitial failed
    float _interstitialTimer2 = 0.0f;  // game seconds since an ad started
};

}  // namespace Vexa
