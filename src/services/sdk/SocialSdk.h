#pragma once

#include <string>

#include "engine/core/System.h"
#include "services/sdk/Properties.h"

// What the game needs of a social network's app events. Main thread only.
class SocialSdk : public engine::System {
public:
    // The service's standard events and parameters.
    static constexpr const char* kCompletedTutorial = "completed_tutorial";
    static constexpr const char* kAchievedLevel = "achieved_level";
    static constexpr const char* kContentId = "content_id";
    static constexpr const char* kSuccess = "success";
    static constexpr const char* kLevel = "level";
    static constexpr const char* kCurrency = "currency";

    static SocialSdk& Current();

    virtual void Init() = 0;
    virtual void LogPurchase(double amount, const std::string& currency, const Properties& parameters) = 0;
    virtual void LogAppEvent(const std::string& name, const Properties& parameters) = 0;
};
