// The top tier: the real adapter of a placement, and what stands in for it until the ad service has started.
#pragma once

#include <optional>

#include "services/ads/request/BaseDriver.h"

namespace Ads {

// Shields the game from the tiers below: whatever they throw is logged, and counts as "no ad".
class WrappedAdapter : public AdsAdapter {
public:
    // Starts the driver. Each show writes its source to `adSource`, which must outlive the adapter.
    WrappedAdapter(std::unique_ptr<BaseDriver> driver, std::string& adSource);

    using AdsAdapter::Show;
    bool isLoaded() const override;
    bool isBusy() const override;
    bool isPlaying() const override;
    bool Show(engine::Ref<AdsCallback> enabledCallback, const std::string& source) override;
    void UpdateConfig(const std::string& config) override;
    void AddCallback(engine::Ref<AdsCallback> callback) override { _callbacks.AddCallback(callback); }
    void RemoveCallback(engine::Ref<AdsCallback> callback) override { _callbacks.RemoveCallback(callback); }

private:
    CallbackRouter _callbacks;
    std::unique_ptr<BaseDriver> _driver;
    std::string& _adSource;
};

// Has no ads and keeps what it is given, until it gets the real adapter; from then on it forwards everything.
class DummyAdapter : public AdsAdapter {
public:
    void SetAdapter(AdsAdapter& adapter);

    using AdsAdapter::Show;
    bool isLoaded() const override { return _adapter && _adapter->isLoaded(); }
    bool isBusy() const override { return _adapter && _adapter->isBusy(); }
    bool isPlaying() const override { return _adapter && _adapter->isPlaying(); }
    bool Show(engine::Ref<AdsCallback> enabledCallback, const std::string& source) override;
    void UpdateConfig(const std::string& config) override;
    void AddCallback(engine::Ref<AdsCallback> callback) override { Callbacks().AddCallback(callback); }
    void RemoveCallback(engine::Ref<AdsCallback> callback) override { Callbacks().RemoveCallback(callback); }

private:
    CallbackManager& Callbacks();

    engine::Ref<AdsAdapter> _adapter;
    CallbackRouter _callbacks;
    std::optional<std::string> _config;
};

}  // namespace Ads
