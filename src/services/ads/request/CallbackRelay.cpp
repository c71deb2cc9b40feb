/*
 * Maps a report value back to the callback method of the same kind, undoing what the class's
 * overrides did, so that a relay handles one value instead of seven methods.
 */
#include "services/ads/request/CallbackRelay.h"

namespace Ads {

void CallbackRelay::Deliver(Report report, AdsCallback& callback, AdsDriver* sender, const std::string& text) {
    switch (report) {
        case Report::Request: return callback.onRequest(sender, text);
        case Report::Load: return callback.onLoad(sender, text);
        case Report::Fail: return callback.onFail(sender, text);
        case Report::Open: return callback.onOpen(sender, text);
        case Report::Close: return callback.onClose(sender, text);
        case Report::Click: return callback.onClick(sender, text);
        case Report::Reward: return callback.onReward(sender, text);
    }
}

}  // namespace Ads
