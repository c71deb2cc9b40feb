/*
 * Reports one made-up attribution once started, and journals events with the callback parameters
 * gathered so far.
 */
#include "services/local/LocalAttribution.h"

#include "engine/platform/Platform.h"
#include "services/local/EventJournal.h"

void LocalAttribution::AddCallbackParameter(const std::string& key, const std::string& value) {
    _callbackParameters.Set(key, value);
}

void LocalAttribution::TrackEvent(const std::string& eventToken) {
    EventJournal::Append("attribution", eventToken, _callbackParameters);
}

void LocalAttribution::Run(engine::Phase phase) {
    if (phase != engine::Phase::Input || !_config || _adid) return;
    // Set before the callback, so a handler that asks Adid() gets the id, and later frames stop at
    // the check above.
    _adid = "local-" + engine::Platform::Current().Info().deviceId;
    _config->onAttributionChanged({_adid, "Organic"});
}
