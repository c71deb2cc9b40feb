#pragma once

#include "services/sdk/AttributionSdk.h"
#include "services/sdk/Properties.h"

// An attribution service for which every player came of their own accord. It says so in the frame after it was
// started, and writes its events to the journal under their tokens.
class LocalAttribution : public AttributionSdk {
public:
    void AddCallbackParameter(const std::string& key, const std::string& value) override;
    void Start(const AttributionConfig& config) override { _config = config; }
    std::optional<std::string> Adid() const override { return _adid; }
    void TrackEvent(const std::string& eventToken) override;

private:
    void Run(engine::Phase phase) override;

    std::optional<AttributionConfig> _config;
    std::optional<std::string> _adid;
    Properties _callbackParameters;
};
