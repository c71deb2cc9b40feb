#pragma once

#include "services/sdk/SocialSdk.h"

// A social service that writes its events to the journal.
class LocalSocial : public SocialSdk {
public:
    void Init() override {}
    void LogPurchase(double amount, const std::string& currency, const Properties& parameters) override;
    void LogAppEvent(const std::string& name, const Properties& parameters) override;
};
