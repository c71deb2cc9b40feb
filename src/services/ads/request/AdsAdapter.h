// What the users of the ad-request layer see of it.
#pragma once

#include <string>

#include "engine/core/Ref.h"

namespace Ads {

// Something that can have an ad ready and show it.
class AdsDriver {
public:
    virtual ~AdsDriver() = default;

    virtual bool isLoaded() const = 0;
    // From an accepted show to its end.
    virtual bool isBusy() const = 0;
    // While the ad is on the screen.
    virtual bool isPlaying() const = 0;
    virtual bool Show() = 0;
};

// Hears what becomes of ads. The text is the ad network's name, except in onFail.
class AdsCallback : public engine::Tracked {
public:
    virtual void onRequest(AdsDriver* sender, const std::string& network) = 0;
    virtual void onLoad(AdsDriver* sender, const std::string& network) = 0;
    virtual void onFail(AdsDriver* sender, const std::string& message) = 0;
    virtual void onOpen(AdsDriver* sender, const std::string& network) = 0;
    virtual void onClose(AdsDriver* sender, const std::string& network) = 0;
    virtual void onClick(AdsDriver* sender, const std::string& network) = 0;
    virtual void onReward(AdsDriver* sender, const std::string& network) = 0;
};

class CallbackManager {
public:
    virtual ~CallbackManager() = default;

    // A callback that is added twice hears everything twice.
    virtual void AddCallback(engine::Ref<AdsCallback> callback) = 0;
    virtual void RemoveCallback(engine::Ref<AdsCallback> callback) = 0;
};

// The ads of one placement. Its callbacks run on the main thread.
class AdsAdapter : public engine::Tracked, public AdsDriver, public CallbackManager {
public:
    bool Show() final { return Show(nullptr); }
    // Of the added callbacks only `enabledCallback`, if given, hears this ad open, be clicked, reward and close.
    bool Show(engine::Ref<AdsCallback> enabledCallback) { return Show(enabledCallback, {}); }
    virtual bool Show(engine::Ref<AdsCallback> enabledCallback, const std::string& source) = 0;

    // Takes a placement's list of slots.
    virtual void UpdateConfig(const std::string& config) = 0;
};

}  // namespace Ads
