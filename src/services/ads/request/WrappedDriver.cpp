/*
 * Times one slot's requests through a loop, and hands the driver's reports first to the callback
 * and then to that loop, both from the shared queue.
 */
#include "services/ads/request/WrappedDriver.h"

namespace Ads {

void WrappedDriver::Init(AdsCallback& callback) {
    // Replay uses the loop and the callback unchecked, so both are in place before the driver
    // starts.
    _loop = createRequestLoop(_strategy, *this);
    setCallback(&callback);
    _driver->Init(*this);
    _loop->Init();
    _context.loops.push_back(_loop.get());
}

bool WrappedDriver::Show() {
    if (_loop && isLoaded()) _loop->onOpen();
    return _driver->Show();
}

void WrappedDriver::Relay(Report report, AdsDriver*, const std::string& text) {
    _context.queue.Run([this, report, text] { Replay(report, text); });
}

void WrappedDriver::Replay(Report report, const std::string& text) {
    Deliver(report, *getCallback(), this, text);
    if (report == Report::Load) _loop->onLoad();
    if (report == Report::Fail) _loop->onFail();
    if (report == Report::Close) _loop->onClose();
}

}  // namespace Ads
