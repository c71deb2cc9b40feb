#include "services/ads/request/Adapters.h"

#include "engine/platform/Log.h"

using namespace engine;

namespace Ads {
namespace {

constexpr std::string_view kWhere = "an ad adapter";

bool Ask(BaseDriver& driver, auto question) {
    bool answer = false;
    Guarded(kWhere, [&] { answer = (driver.*question)(); });
    return answer;
}

}  // namespace

WrappedAdapter::WrappedAdapter(std::unique_ptr<BaseDriver> driver, std::string& adSource)
    : _driver(std::move(driver)), _adSource(adSource) {
    // The router is declared before the driver, so it is destroyed after it and outlives it, as
    // Init requires.
    _driver->Init(_callbacks);
}

bool WrappedAdapter::isLoaded() const {
    return Ask(*_driver, &AdsDriver::isLoaded);
}

bool WrappedAdapter::isBusy() const {
    return Ask(*_driver, &AdsDriver::isBusy);
}

bool WrappedAdapter::isPlaying() const {
    return Ask(*_driver, &AdsDriver::isPlaying);
}

bool WrappedAdapter::Show(Ref<AdsCallback> enabledCallback, const std::string& source) {
    // The source and the exclusive callback are set before the driver shows, since reports may
    // come during the call.
    _adSource = source;
    _callbacks.SetExclusiveCallback(enabledCallback);
    return Ask(*_driver, &AdsDriver::Show);
}

void WrappedAdapter::UpdateConfig(const std::string& config) {
    Guarded(kWhere, [&] { _driver->updateConfig(config); });
}

void DummyAdapter::SetAdapter(AdsAdapter& adapter) {
    _callbacks.HandOverTo(adapter);
    if (_config) adapter.UpdateConfig(*_config);
    _config.reset();
    _adapter = adapter;
}

bool DummyAdapter::Show(Ref<AdsCallback> enabledCallback, const std::string& source) {
    return _adapter && _adapter->Show(enabledCallback, source);
}

void DummyAdapter::UpdateConfig(const std::string& config) {
    if (_adapter) {
        _adapter->UpdateConfig(config);
    } else {
        _config = config;
    }
}

CallbackManager& DummyAdapter::Callbacks() {
    if (_adapter) return *_adapter;
    return _callbacks;
}

}  // namespace Ads
