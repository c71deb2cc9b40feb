#pragma once

#include <optional>
#include <string>

#include "services/sdk/Properties.h"

namespace Orvanta {

// An analytics back end: it records events, and keeps a profile of the user.
class AnalyticsInterface {
public:
    virtual ~AnalyticsInterface() = default;

    virtual void init(const std::string& appId, const std::string& serverURL) = 0;

    virtual void track(const std::string& eventName, Properties properties) = 0;
    virtual void track(const std::string& eventName) = 0;
    // Starts a clock that the next event of that name reports.
    virtual void timeEvent(const std::string& eventName) = 0;

    virtual void logout() = 0;
    virtual void identify(const std::string& identifyId) = 0;

    virtual void user_set(Properties properties) = 0;
    virtual void user_setOnce(Properties properties) = 0;
    virtual void user_add(Properties properties) = 0;
    virtual void user_add(const std::string& propertyKey, double propertyValue) = 0;
    virtual void user_delete() = 0;

    // Super properties go with every later event.
    virtual void setSuperProperties(const Properties& superProperties) = 0;
    virtual void unsetSuperProperty(const std::string& superPropertyName) = 0;
    virtual void clearSuperProperties() = 0;
    virtual std::optional<Properties> getSuperProperties() = 0;

    virtual std::string getDeviceID() = 0;
    virtual std::string getDistinctID() = 0;
};

}  // namespace Orvanta
