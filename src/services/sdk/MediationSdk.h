#pragma once

#include <string>

#include "engine/core/System.h"
#include "services/sdk/Reports.h"

enum class AdKind { Interstitial, Rewarded };

struct AdInfo {
    std::string adUnitId;
    std::string networkName;
    std::string networkPlacement;
    std::string placement;
    std::string creativeId;
    double revenue = 0.0;
};

struct AdReport {
    enum class Type { Loaded, LoadFailed, Displayed, DisplayFailed, Clicked, RevenuePaid, RewardReceived, Hidden };

    Type type;
    AdKind kind;
    AdInfo ad;
    std::string error;  // of the two failures
};

struct MediationStatus {
    bool consentDialogApplies = false;
};

// What the game needs of an ad-mediation service. Calls are made on the main thread; reports may come on any.
class MediationSdk : public engine::System {
public:
    static MediationSdk& Current();

    virtual void Initialize(const std::string& sdkKey) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void SetHasUserConsent(bool hasConsent) = 0;

    virtual void Load(AdKind kind, const std::string& adUnitId) = 0;
    virtual bool IsReady(AdKind kind, const std::string& adUnitId) const = 0;
    // Ends in one Hidden or one DisplayFailed.
    virtual void Show(AdKind kind, const std::string& adUnitId) = 0;
    // For development: tells what state the service is in.
    virtual void ShowDebugger() = 0;

    Reports<MediationStatus> initialized;
    Reports<AdReport> adReports;
};
