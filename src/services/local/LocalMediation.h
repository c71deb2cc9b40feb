#pragma once

#include <atomic>
#include <set>
#include <vector>

#include "engine/core/Ref.h"
#include "services/local/ReportThread.h"
#include "services/sdk/MediationSdk.h"

// An ad service without a network: its only ad is the placeholder card, and the AdMode says how it behaves.
//
// It decides everything on the main thread, by the engine's real clock, and only reports from its own. On a
// simulated platform it waits for each report to be made, so that every run is the same.
class LocalMediation : public MediationSdk, public engine::Tracked {
public:
    static constexpr const char* kNetworkName = "Local";
    static constexpr double kLoadSeconds = 0.5;

    void Initialize(const std::string& sdkKey) override;
    bool IsInitialized() const override { return _isInitialized; }
    void SetHasUserConsent(bool hasConsent) override { _hasUserConsent = hasConsent; }
    bool HasUserConsent() const { return _hasUserConsent; }

    void Load(AdKind kind, const std::string& adUnitId) override;
    bool IsReady(AdKind kind, const std::string& adUnitId) const override;
    void Show(AdKind kind, const std::string& adUnitId) override;
    void ShowDebugger() override;

private:
    struct Unit {
        AdKind kind;
        std::string id;

        auto operator<=>(const Unit&) const = default;
    };

    struct PendingLoad {
        Unit unit;
        double answerTime;
    };

    void Run(engine::Phase phase) override;

    void FinishStarting();
    void AnswerLoad(const Unit& unit);
    // Throws when the ad cannot be displayed.
    void Display(const Unit& unit);
    void OnCardClosed(const Unit& unit, bool wasWatched);

    void Report(AdReport::Type type, const Unit& unit, const std::string& error = {});
    void Post(std::function<void()> report);

    bool _isStarting = false;
    std::atomic<bool> _isInitialized = false;
    bool _hasUserConsent = false;
    bool _isShowing = false;
    std::vector<PendingLoad> _pendingLoads;  // oldest first
    std::set<Unit> _ready;
    ReportThread _reportThread;  // last, so that it stops first
};
