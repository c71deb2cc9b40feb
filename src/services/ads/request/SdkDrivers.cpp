/*
 * Turns the service's stream of reports into callbacks for one ad unit. Init subscribes, OnReport
 * filters by kind and unit and keeps the two show flags, and Show and doRequest go to the service.
 * Init has to run before doRequest, which reports through the callback.
 */
#include "services/ads/request/SdkDrivers.h"

#include "engine/platform/Log.h"

namespace Ads {

void SdkDriver::Init(AdsCallback& callback) {
    // Set before subscribing, since OnReport needs the callback from the first report on.
    setCallback(&callback);
    _subscription.emplace(MediationSdk::Current().adReports, [this](const AdReport& report) { OnReport(report); });
}

bool SdkDriver::isLoaded() const {
    return MediationSdk::Current().IsReady(_kind, adUnitId);
}

bool SdkDriver::Show() {
    if (!isLoaded()) return false;
    // Set before the service shows: a close reported during the call would otherwise be
    // overwritten, leaving the driver busy.
    _busy = true;
    MediationSdk::Current().Show(_kind, adUnitId);
    return true;
}

void SdkDriver::doRequest() {
    MediationSdk::Current().Load(_kind, adUnitId);
    getCallback()->onRequest(this, "ALMax");
}

void SdkDriver::OnReport(const AdReport& report) {
    if (report.kind != _kind || report.ad.adUnitId != adUnitId) return;

    using enum AdReport::Type;
    AdsCallback& callback = *getCallback();
    const std::string& network = report.ad.networkName;
    switch (report.type) {
        case Loaded: callback.onLoad(this, network); break;
        case LoadFailed: callback.onFail(this, report.error); break;
        case Clicked: callback.onClick(this, network); break;
        case RevenuePaid: break;
        case RewardReceived:
            if (_kind == AdKind::Rewarded) callback.onReward(this, network);
            break;
        case Displayed:
            _playing = true;
            callback.onOpen(this, network);
            break;
        case Hidden:
        case DisplayFailed:
            // Both flags fall before onClose, so a listener that asks finds the driver free again.
            _playing = false;
            _busy = false;
            callback.onClose(this, network);
            if (report.type == DisplayFailed) callback.onFail(this, report.error);
            break;
    }
}

void ALMaxRewardedDriver::doRequest() {
    if (isLoaded()) {
        engine::Log::Error("AdsRequestHelper.doRequest isLoaded is true [{0}]", adUnitId);
        return;
    }
    SdkDriver::doRequest();
}

}  // namespace Ads
