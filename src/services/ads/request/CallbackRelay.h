#pragma once

#include "services/ads/request/AdsAdapter.h"

namespace Ads {

// Base of the callbacks that only pass reports on, and so want all seven in one place.
class CallbackRelay : public AdsCallback {
public:
    void onRequest(AdsDriver* sender, const std::string& text) final { Relay(Report::Request, sender, text); }
    void onLoad(AdsDriver* sender, const std::string& text) final { Relay(Report::Load, sender, text); }
    void onFail(AdsDriver* sender, const std::string& text) final { Relay(Report::Fail, sender, text); }
    void onOpen(AdsDriver* sender, const std::string& text) final { Relay(Report::Open, sender, text); }
    void onClose(AdsDriver* sender, const std::string& text) final { Relay(Report::Close, sender, text); }
    void onClick(AdsDriver* sender, const std::string& text) final { Relay(Report::Click, sender, text); }
    void onReward(AdsDriver* sender, const std::string& text) final { Relay(Report::Reward, sender, text); }

protected:
    enum class Report { Request, Load, Fail, Open, Close, Click, Reward };

    // Whether the report is about an ad on the screen, rather than about keeping one loaded.
    static bool IsAboutShow(Report report) { return report >= Report::Open; }
    static void Deliver(Report report, AdsCallback& callback, AdsDriver* sender, const std::string& text);

private:
    virtual void Relay(Report report, AdsDriver* sender, const std::string& text) = 0;
};

}  // namespace Ads
