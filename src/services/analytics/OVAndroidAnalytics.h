#pragma once

#include "services/analytics/AnalyticsInterface.h"
#include "services/sdk/JavaBridge.h"

namespace Orvanta {

// The back end on a phone: each operation is one call of the app's Java analytics class, with properties as JSON.
class OVAndroidAnalytics final : public AnalyticsInterface {
public:
    static constexpr const char* kJavaClass = "com.torvik.game.libquorn.OVAnalytics";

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

    // Releases the Java objects.
    void Dispose();

private:
    // Makes the Java objects on first use.
    JavaObject& Java();

    std::unique_ptr<JavaObject> _instance;
    std::unique_ptr<JavaObject> _activity;
};

}  // namespace Orvanta
