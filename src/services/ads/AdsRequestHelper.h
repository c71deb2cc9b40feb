#pragma once

#include <functional>
#include <string>

#include "engine/platform/Log.h"
#include "engine/scene/Component.h"
#include "services/ads/request/AdsAdapter.h"
#include "services/ads/request/AdsConfiguration.h"

class Properties;

// The front of the ad-request layer, which lies between the ads manager and the mediation service and keeps an ad
// loaded in every slot. From the top, its tiers are:
//
//     an adapter for each placement  >  a CombinedDriver  >  a WrappedDriver for each slot  >  an SdkDriver
//
// Init makes the one component, which replays the service's reports on the main thread, one a frame.
class AdsRequestHelper : public engine::Component {
public:
    // These two are called on the service's own thread.
    using OnComplete = std::function<void(const std::string&)>;
    using OnImpression = std::function<void(const std::string& adUnitId, const Properties& impression)>;

    static constexpr int MAX_ADAPTER_COUNT = 5;

    // Starts the service; a second call does nothing. `onComplete` is called also when the start fails, and the game
    // then has no ads.
    static void Init(const Ads::AdsConfiguration& config, OnComplete onComplete, OnImpression onImpression = {});
    // Whether the service has started.
    static bool isActive();
    static bool isInitialized();

    // Usable at any time: until the service has started, the answer is a stand-in that becomes the real thing.
    // Empty for an id out of range.
    static engine::Ref<Ads::AdsAdapter> getInterstitialAdapter(int adapterId);
    static engine::Ref<Ads::AdsAdapter> getRewardedAdapter(int adapterId);
    static bool checkInterstitialSlotAvailability(char slotCode);
    static bool checkRewardedSlotAvailability(char slotCode);
    // What the last show gave as its source.
    static std::string getAdSource();

    // Whether the player has to be asked before ads are personalised. Throws until Init has completed.
    static bool needShowGDPRConsent();
    static void GrantGDPRConsent();

    // Stores the request loops' settings and applies them. Zero or empty leaves a setting as it is.
    static void updateRequestConfig(int expNeed, const std::string& intervals, int interval, int intervalCN);

    static void DebugLog(const std::string& msg) { engine::Log::Info("AdsRequestHelper: {}", msg); }
    template <class... Args>
    static void LogFormat(fmt::format_string<Args...> format, Args&&... args) {
        engine::Log::Info(format, std::forward<Args>(args)...);
    }
    template <class... Args>
    static void LogErrorFormat(fmt::format_string<Args...> format, Args&&... args) {
        engine::Log::Error(format, std::forward<Args>(args)...);
    }

    // Gives the stand-ins their real adapters, as soon as the service has started.
    void UpdateDummyAdapters() { StartRoutine(UpdateDummyAdaptersInternal()); }

private:
    void OnFrame() override;

    engine::Routine UpdateDummyAdaptersInternal();

    int _frame = 0;  // since the loops were last checked
};
