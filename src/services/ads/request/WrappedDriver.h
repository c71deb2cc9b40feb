#pragma once

#include "services/ads/request/BaseDriver.h"
#include "services/ads/request/MsgQueue.h"
#include "services/ads/request/RequestLoop.h"

namespace Ads {

// What all slots share: the way to the main thread, and the list of the loops that are running.
struct RequestContext {
    MsgQueue queue;
    std::vector<RequestLoop*> loops;  // in the order they started
};

// One slot: keeps its SDK driver supplied with an ad, and moves that driver's reports onto the main thread.
class WrappedDriver final : public BaseDriver, public CallbackRelay, private RequestLoop::Slot {
public:
    // The context must outlive the driver, and not be run after it.
    WrappedDriver(std::unique_ptr<BaseDriver> driver, RequestStrategy strategy, RequestContext& context)
        : _context(context), _strategy(strategy), _driver(std::move(driver)) {}

    // Makes the first request.
    void Init(AdsCallback& callback) override;
    bool isLoaded() const override { return _driver->isLoaded(); }
    bool isBusy() const override { return _driver->isBusy(); }
    bool isPlaying() const override { return _driver->isPlaying(); }
    bool Show() override;
    // The loop alone decides when to request.
    void doRequest() override {}
    std::string getName() const override { return _driver->getName() + "+WrappedDriver"; }

private:
    void RequestAd() override { _driver->doRequest(); }
    bool IsAdReady() const override { return isLoaded(); }
    void reportError(const std::string& error) override { onFail(nullptr, error); }

    // On any thread.
    void Relay(Report report, AdsDriver* sender, const std::string& text) override;
    void Replay(Report report, const std::string& text);

    RequestContext& _context;
    RequestStrategy _strategy;
    std::unique_ptr<RequestLoop> _loop;
    std::unique_ptr<BaseDriver> _driver;  // last, so that its reports have stopped before anything else goes
};

}  // namespace Ads
