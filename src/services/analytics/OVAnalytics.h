#pragma once

#include <memory>

#include "engine/time/Routine.h"
#include "services/analytics/AnalyticsInterface.h"
#include "services/sdk/AttributionSdk.h"

namespace Orvanta {

// The game's one way to the analytics back end. It stamps events with the time and an id, and introduces the back
// end and the attribution service to each other. Without a back end, whatever it is told is dropped.
class OVAnalytics final : public AnalyticsInterface, public engine::System, public engine::Tracked {
public:
    static OVAnalytics& OV() { return engine::GetSystem<OVAnalytics>(); }

    // Starts the back end and the attribution service, once. A failure is logged.
    void Init();

    void init(const std::string& appId, const std::string& serverURL) override;
    void track(const std::string& eventName, Properties properties) override;
    void track(const std::string& eventName) override;
    void timeEvent(const std::string& eventName) override;
    void logout() override;
    void identify(const std::string& identifyId) override;
    void user_set(Properties properties) override;
    void user_setOnce(Properties properties) override;
    void user_add(Properties properties) override;
    void user_add(const std::string& propertyKey, double propertyValue) override;
    void user_delete() override;
    void setSuperProperties(const Properties& superProperties) override;
    void unsetSuperProperty(const std::string& superPropertyName) override;
    void clearSuperProperties() override;
    std::optional<Properties> getSuperProperties() override;
    std::string getDeviceID() override;
    std::string getDistinctID() override;

private:
    void attribution();
    void attributionChangedDelegate(const Attribution& attribution);
    engine::Routine getAdid();

    // Throws when the properties already have one of the stamp's keys.
    static Properties setDateTime(Properties properties);

    std::unique_ptr<AnalyticsInterface> _analytics;
    std::optional<std::string> _adid;
    std::optional<std::string> _networkName;
};

}  // namespace Orvanta
