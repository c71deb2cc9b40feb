#pragma once

#include <memory>

#include "services/ads/request/CallbackRouter.h"

namespace Ads {

// A tier of the ad-request layer. Calls go down through the tiers, and reports come up through their callbacks.
class BaseDriver : public AdsDriver {
public:
    // Starts the driver. The callback must outlive it.
    virtual void Init(AdsCallback& callback) { setCallback(&callback); }
    // Asks the service for an ad.
    virtual void doRequest() = 0;
    virtual std::string getName() const = 0;
    virtual void updateConfig(const std::string& /*config*/) {}

    AdsCallback* getCallback() const { return _callback; }
    void setCallback(AdsCallback* callback) { _callback = callback; }

    // Makes the driver report to a router, which any number of listeners can then join. A driver that has not been
    // started starts now; one that has keeps its old callback behind the router.
    CallbackRouter& Share();
    // Null unless the driver is shared.
    CallbackRouter* Router() const { return dynamic_cast<CallbackRouter*>(_callback); }

private:
    AdsCallback* _callback = nullptr;
    std::unique_ptr<CallbackRouter> _ownRouter;
};

}  // namespace Ads
