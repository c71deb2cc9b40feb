/*
 * Stands between callers and the platform's analytics; while that is not running, calls do
 * nothing, or answer "unknown" or empty. Events and sets of user properties pass through
 * setDateTime, which stamps them with two times and a new id. The start also ties in the
 * attribution service: init hands it the analytics ids, attribution() starts it, and its answers
 * come back as super properties, through the delegate on a change and through getAdid by asking.
 */
#include "services/analytics/OVAnalytics.h"

#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "framework/GameManager.h"
#include "framework/tools/DateText.h"
#include "framework/tools/Guid.h"
#include "services/ServiceSettings.h"
#include "services/analytics/OVAndroidAnalytics.h"

using namespace engine;
using Vexa::Tool::FormatTicks;
using Vexa::Tool::NewGuid;

namespace Orvanta {
namespace {

constexpr const char* kFirstActive = "first_active";  // an event, and the preference that says it has been sent
constexpr const char* kAdidKey = "adjust_adid";
constexpr const char* kNetworkKey = "adjust_network_name";
constexpr const char* kUnknownId = "unknown";

// Eight hours in ticks. The product starts as a 64-bit number so that no step of it is done in
// int.
constexpr std::int64_t kBeijingOffset = std::int64_t{8} * 3600 * kTicksPerSecond;
constexpr int kMillisecondDigits = 3;
constexpr float kAdidPollSeconds = 1.0f;

#ifdef NDEBUG
constexpr auto kEnvironment = AttributionConfig::Environment::Production;
#else
constexpr auto kEnvironment = AttributionConfig::Environment::Sandbox;
#endif

}  // namespace

// Does nothing once analytics is running; after a failure the pointer is empty again, so a later
// call can retry. The object must exist before init is called, which returns at once without it.
void OVAnalytics::Init() {
    if (_analytics) return;
    try {
        Log::Info("OVA Init");
        setDateTime({});  // For its line in the log.
        Log::Info("OVA Android Init");
        _analytics = std::make_unique<OVAndroidAnalytics>();
        init(ServiceSettings::Get().analyticsAppId, ServiceSettings::Get().analyticsEndpoint);
    } catch (...) {
        _analytics.reset();
        Log::CurrentException("starting analytics");
    }
}

// The order matters: the back end is started before its ids are asked for, and the callback
// parameters are added before attribution() starts the service that is to carry them.
void OVAnalytics::init(const std::string& appId, const std::string& serverURL) {
    if (!_analytics) return;
    _analytics->init(appId, serverURL);

    AttributionSdk& sdk = AttributionSdk::Current();
    sdk.AddCallbackParameter("ova_device_id", getDeviceID());
    sdk.AddCallbackParameter("ova_distinct_id", getDistinctID());
    sdk.AddCallbackParameter("ova_channel_name", ServiceSettings::Get().attributionChannel);
    attribution();

    if (!Preferences::Has(kFirstActive)) {
        // Marked before it is sent, so a stop between the two loses the event rather than
        // repeating it on the next run. The check above asks whether the key exists, so the 0
        // itself has no meaning.
        Preferences::SetInt(kFirstActive, 0);
        track(kFirstActive);
    }
}

void OVAnalytics::track(const std::string& eventName, Properties properties) {
    if (_analytics) _analytics->track(eventName, setDateTime(std::move(properties)));
}

// Goes through the other overload so that an event without properties is stamped too.
void OVAnalytics::track(const std::string& eventName) {
    track(eventName, {});
}

void OVAnalytics::timeEvent(const std::string& eventName) {
    if (_analytics) _analytics->timeEvent(eventName);
}

void OVAnalytics::logout() {
    if (_analytics) _analytics->logout();
}

void OVAnalytics::identify(const std::string& identifyId) {
    if (_analytics) _analytics->identify(identifyId);
}

void OVAnalytics::user_set(Properties properties) {
    if (_analytics) _analytics->user_set(setDateTime(std::move(properties)));
}

void OVAnalytics::user_setOnce(Properties properties) {
    if (_analytics) _analytics->user_setOnce(setDateTime(std::move(properties)));
}

void OVAnalytics::user_add(Properties properties) {
    if (_analytics) _analytics->user_add(setDateTime(std::move(properties)));
}

// Unlike the form above, this passes on its one value without times or guid.
void OVAnalytics::user_add(const std::string& propertyKey, double propertyValue) {
    if (_analytics) _analytics->user_add(propertyKey, propertyValue);
}

void OVAnalytics::user_delete() {
    if (_analytics) _analytics->user_delete();
}

void OVAnalytics::setSuperProperties(const Properties& superProperties) {
    if (_analytics) _analytics->setSuperProperties(superProperties);
}

void OVAnalytics::unsetSuperProperty(const std::string& superPropertyName) {
    if (_analytics) _analytics->unsetSuperProperty(superPropertyName);
}

void OVAnalytics::clearSuperProperties() {
    if (_analytics) _analytics->clearSuperProperties();
}

std::optional<Properties> OVAnalytics::getSuperProperties() {
    return _analytics ? _analytics->getSuperProperties() : std::nullopt;
}

std::string OVAnalytics::getDeviceID() {
    return _analytics ? _analytics->getDeviceID() : kUnknownId;
}

std::string OVAnalytics::getDistinctID() {
    return _analytics ? _analytics->getDistinctID() : kUnknownId;
}

// The delegate and the routine both use this object later, so it has to outlive them.
void OVAnalytics::attribution() {
    const ServiceSettings& settings = ServiceSettings::Get();
    AttributionSdk::Current().Start({.appToken = settings.attributionAppToken,
                                     .environment = kEnvironment,
                                     .logLevel = AttributionConfig::LogLevel::Verbose,
                                     .onAttributionChanged = {this, &OVAnalytics::attributionChangedDelegate},
                                     .messageObjectName = settings.attributionMessageObject});
    Vexa::GameManager::Instance()->StartRoutine(getAdid());
}

void OVAnalytics::attributionChangedDelegate(const Attribution& attribution) {
    Log::Info("Attribution changed");
    Log::Info("adid:{}network:{}", attribution.adid.value_or(""), attribution.network.value_or(""));

    // Holds what this report knows: a missing network is left out, so that no blank is sent over a
    // value set earlier.
    Properties known;
    if (attribution.adid) {
        _adid = attribution.adid;
        known.Add(kAdidKey, *_adid);
    }
    if (attribution.network) {
        _networkName = attribution.network;
        known.Add(kNetworkKey, *_networkName);
    }
    setSuperProperties(known);
}

// The service reports only changes, so on later runs the id has to be asked for.
Routine OVAnalytics::getAdid() {
    // Waits before it asks, so the first question comes a second after the start. It goes on for
    // as long as there is no id, and is skipped when the delegate has already brought one.
    while (!_adid) {
        co_await Seconds(kAdidPollSeconds);
        _adid = AttributionSdk::Current().Adid();
    }
    Log::Info("got adid:{}", *_adid);
    setSuperProperties({{kAdidKey, *_adid}, {kNetworkKey, Properties::OrNull(_networkName)}});
}

// Both texts come from one clock reading, so they differ by exactly eight hours: 20:30 UTC is
// 04:30 of the next day in Beijing.
Properties OVAnalytics::setDateTime(Properties properties) {
    const std::int64_t now = Platform::Current().UtcTicks();
    const std::string utc = FormatTicks(now, kMillisecondDigits);
    const std::string beijing = FormatTicks(now + kBeijingOffset, kMillisecondDigits);
    properties.Add("event_time_utc", utc);
    properties.Add("event_time_beijing", beijing);
    properties.Add("guid", NewGuid());
    Log::Info("event_time_utc:{} {}", utc, beijing);
    return properties;
}

}  // namespace Orvanta
