/*
 * Plays an ad service's life cycle: start, load, show, close. Requests are noted on the main
 * thread, Run answers them in the Input phase, and each outcome goes through Post to the report
 * thread, where the listeners are called. A loaded unit waits in _ready until Display uses it up.
 */
#include "services/local/LocalMediation.h"

#include <stdexcept>

#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/time/Time.h"
#include "services/local/AdCard.h"
#include "services/local/AdMode.h"

using namespace engine;
using enum AdReport::Type;

void LocalMediation::Initialize(const std::string&) {
    // Asking again once initialized has no effect.
    _isStarting = !_isInitialized;
}

void LocalMediation::Load(AdKind kind, const std::string& adUnitId) {
    // Every load waits equally long, which keeps the list in order of answer time: one asked for
    // at 3.0 is answered in the first Input phase from 3.5 on. In Silent mode nothing is queued.
    if (CurrentAdMode() != AdMode::Silent) _pendingLoads.push_back({{kind, adUnitId}, Time::RealNow() + kLoadSeconds});
}

bool LocalMediation::IsReady(AdKind kind, const std::string& adUnitId) const {
    return _ready.contains({kind, adUnitId});
}

void LocalMediation::Show(AdKind kind, const std::string& adUnitId) {
    const Unit unit{kind, adUnitId};
    try {
        Display(unit);
    } catch (const std::exception& error) {
        Report(DisplayFailed, unit, error.what());
    }
}

void LocalMediation::ShowDebugger() {
    Log::Info("Local ads: {} ready, {} loading, consent {}", _ready.size(), _pendingLoads.size(), _hasUserConsent);
}

void LocalMediation::Run(Phase phase) {
    if (phase != Phase::Input) return;

    if (std::exchange(_isStarting, false)) FinishStarting();
    while (!_pendingLoads.empty() && _pendingLoads.front().answerTime <= Time::RealNow()) {
        AnswerLoad(_pendingLoads.front().unit);
        _pendingLoads.erase(_pendingLoads.begin());
    }
}

void LocalMediation::FinishStarting() {
    const MediationStatus status{.consentDialogApplies = CurrentAdMode() == AdMode::Consent};
    // The flag is set on the report thread, just before listeners hear of it, and is atomic
    // because other threads read it.
    Post([this, status] {
        _isInitialized = true;
        initialized.Send(status);
    });
}

void LocalMediation::AnswerLoad(const Unit& unit) {
    if (CurrentAdMode() == AdMode::None) return Report(LoadFailed, unit, "No fill");
    _ready.insert(unit);
    Report(Loaded, unit);
}

void LocalMediation::Display(const Unit& unit) {
    // The unit is used up here even if a later check throws, so it has to be loaded again after a
    // failed display.
    if (_ready.erase(unit) == 0) throw std::runtime_error("The ad is not ready");
    if (_isShowing) throw std::runtime_error("Another ad is showing");
    if (CurrentAdMode() == AdMode::Fail) throw std::runtime_error("The ad could not be displayed");

    AdCard::Open(unit.kind, {this, [this, unit](bool wasWatched) { OnCardClosed(unit, wasWatched); }});
    // Set only after Open has returned, so an exception there does not block later ads.
    _isShowing = true;
    Report(Displayed, unit);
    Report(RevenuePaid, unit);
}

void LocalMediation::OnCardClosed(const Unit& unit, bool wasWatched) {
    _isShowing = false;
    // The reward is posted ahead of Hidden, and the reports keep that order.
    if (wasWatched) Report(RewardReceived, unit);
    Report(Hidden, unit);
}

void LocalMediation::Report(AdReport::Type type, const Unit& unit, const std::string& error) {
    const AdInfo ad{.adUnitId = unit.id, .networkName = kNetworkName, .creativeId = "placeholder"};
    // Captures copies, as the report may be made after this call has returned.
    Post([this, report = AdReport{type, unit.kind, ad, error}] { adReports.Send(report); });
}

void LocalMediation::Post(std::function<void()> report) {
    const std::future<void> made =
        _reportThread.Post([report = std::move(report)] { Guarded("an ad report", report); });
    if (Platform::Current().IsSimulated()) made.wait();
}
