/*
 * Spreads each report over the listed callbacks, or narrows a show's reports to the exclusive one,
 * which must be on the list as well.
 */
#include "services/ads/request/CallbackRouter.h"

#include <algorithm>
#include <utility>

using namespace engine;

namespace Ads {

void CallbackRouter::RemoveCallback(Ref<AdsCallback> callback) {
    const auto found = std::find(_callbacks.begin(), _callbacks.end(), callback);
    // Takes out one entry, so a callback that was added twice still hears reports once.
    if (found != _callbacks.end()) _callbacks.erase(found);
}

void CallbackRouter::HandOverTo(CallbackManager& other) {
    for (const Ref<AdsCallback>& callback : std::exchange(_callbacks, {})) other.AddCallback(callback);
}

void CallbackRouter::Relay(Report report, AdsDriver* sender, const std::string& text) {
    std::vector<Ref<AdsCallback>> receivers = _callbacks;  // A callback may add or remove others.
    if (IsAboutShow(report) && _exclusiveCallback.Identity().IsSet()) {
        // An exclusive callback that has been removed leaves no receiver; one listed twice hears
        // the report once.
        const bool isListed = std::find(receivers.begin(), receivers.end(), _exclusiveCallback) != receivers.end();
        receivers.assign(isListed ? 1 : 0, _exclusiveCallback);
    }
    for (const Ref<AdsCallback>& receiver : receivers) {
        if (receiver) Deliver(report, *receiver, sender, text);
    }
}

}  // namespace Ads
