#pragma once

#include <vector>

#include "services/ads/request/CallbackRelay.h"

namespace Ads {

// Shares one stream of reports among several callbacks. All of them hear how loading goes; an ad on the screen
// concerns only the callback that showed it, so that nobody else pays its reward.
class CallbackRouter : public CallbackRelay, public CallbackManager {
public:
    void AddCallback(engine::Ref<AdsCallback> callback) override { _callbacks.push_back(callback); }
    void RemoveCallback(engine::Ref<AdsCallback> callback) override;
    // Holds until the next call. With none, everybody hears everything.
    void SetExclusiveCallback(engine::Ref<AdsCallback> callback) { _exclusiveCallback = callback; }

    // Moves the callbacks over, in order.
    void HandOverTo(CallbackManager& other);

private:
    void Relay(Report report, AdsDriver* sender, const std::string& text) override;

    std::vector<engine::Ref<AdsCallback>> _callbacks;
    engine::Ref<AdsCallback> _exclusiveCallback;
};

}  // namespace Ads
