/*
 * Decides when a slot asks for an ad again. Reports about the slot move the status, and
 * checkRequest, which has to be called regularly, compares the clock with the time of the last
 * request, load or show. Nothing is checked in UNINITIALIZED, so Init has to come first. The
 * configured loop takes its wait before a retry from a level that it keeps in the preferences.
 */
#include "services/ads/request/RequestLoop.h"

#include <algorithm>
#include <ranges>
#include <stdexcept>

#include "data/format/ParseInt.h"
#include "engine/platform/Preferences.h"
#include "engine/time/Time.h"

using namespace engine;

namespace Ads {
namespace {

constexpr int kShortestLadderInterval = 10;

// None unless every item is usable.
std::optional<std::vector<int>> ParseLadder(const std::string& text) {
    std::vector<int> ladder;
    for (const auto item : std::views::split(text, ',')) {
        const std::optional<int> interval = Vexa::Data::ParseInt({item.begin(), item.end()});
        // One bad item refuses the whole list: "30,60" is usable, "30,5" is not, as 5 is below 10.
        if (!interval || *interval < kShortestLadderInterval) return std::nullopt;
        ladder.push_back(*interval);
    }
    return ladder;
}

}  // namespace

void RequestLoopFixed::Init() {
    ReloadConfig();
    Request();
}

void RequestLoopFixed::ReloadConfig() {
    minRequestInterval = Preferences::GetInt(KEY_INTERVAL, MIN_REQUEST_INTERVAL);
}

void RequestLoopFixed::checkRequest() {
    const double now = Time::RealNow();
    switch (_status) {
        case Status::UNINITIALIZED: break;
        case Status::REQUESTING:
            if (now >= _lastRequestTime + MAX_REQUEST_INTERVAL) GiveUp("ADS Requesting Timeout");
            break;
        case Status::FAILED:
            if (now >= _lastRequestTime + RetryInterval()) {
                Request();
                OnRetried();
            }
            break;
        case Status::LOADED:
            // Age alone is no reason to give up: an ad that is still ready after 600 seconds
            // stays, and is asked about again on each check.
            if (now >= _lastLoadedTime + MAX_LOADED_INTERVAL && !_slot.IsAdReady()) GiveUp("ADS Expired");
            break;
        case Status::SHOWING:
            // onOpen has set this time anew, so the limit counts from the show.
            if (now >= _lastLoadedTime + MAX_SHOW_INTERVAL) GiveUp("ADS Showing too long");
            break;
    }
}

void RequestLoopFixed::onLoad() {
    _status = Status::LOADED;
    _lastLoadedTime = Time::RealNow();
}

void RequestLoopFixed::onOpen() {
    _status = Status::SHOWING;
    _lastLoadedTime = Time::RealNow();
}

void RequestLoopFixed::Request() {
    _slot.RequestAd();
    _status = Status::REQUESTING;
    _lastRequestTime = Time::RealNow();
}

void RequestLoopFixed::GiveUp(const std::string& error) {
    _slot.reportError(error);
    // Comes last, so the loop ends up requesting whatever the report did to its status.
    Request();
}

void RequestLoopFixedCN::ReloadConfig() {
    // The same line as in the base, but KEY_INTERVAL here is this class's own key; constants are
    // not virtual.
    minRequestInterval = Preferences::GetInt(KEY_INTERVAL, MIN_REQUEST_INTERVAL);
}

void RequestLoopConfigured::Init() {
    // The base Init calls ReloadConfig, which weighs the stored experience against the threshold,
    // so the score has to be there first.
    loadScore();
    RequestLoopFixed::Init();
}

void RequestLoopConfigured::ReloadConfig() {
    if (const int expNeed = Preferences::GetInt(KEY_EXP_NEED); expNeed > 0) _expNeed = expNeed;

    if (const std::string intervals = Preferences::GetString(KEY_INTERVALS); !intervals.empty()) {
        const auto ladder = ParseLadder(intervals);
        // An unusable list keeps the old ladder and skips the level check.
        if (!ladder) return;
        _minRequestIntervals = *ladder;
    }
    if (checkLevelUp()) saveScore();
}

void RequestLoopConfigured::onLoad() {
    RequestLoopFixed::onLoad();
    resetScore();
}

void RequestLoopConfigured::resetScore() {
    _currLevel = 0;
    _currExp = 0;
    saveScore();
}

int RequestLoopConfigured::RetryInterval() const {
    return _minRequestIntervals[std::min(_currLevel, LastLevel())];  // The ladder may have been shortened.
}

void RequestLoopConfigured::OnRetried() {
    ++_currExp;
    checkLevelUp();
    saveScore();
}

bool RequestLoopConfigured::checkLevelUp() {
    if (_currExp < _expNeed) return false;
    // Brings a level beyond a shortened ladder back to its last step. On that step the level
    // stays, yet the result is still true and the experience starts again.
    _currLevel = _currLevel < LastLevel() ? _currLevel + 1 : LastLevel();
    _currExp = 0;
    return true;
}

void RequestLoopConfigured::loadScore() {
    _currLevel = std::max(Preferences::GetInt(KEY_CURRENT_LEVEL), 0);
    _currExp = Preferences::GetInt(KEY_CURRENT_EXP);
}

void RequestLoopConfigured::saveScore() const {
    Preferences::SetInt(KEY_CURRENT_LEVEL, _currLevel);
    Preferences::SetInt(KEY_CURRENT_EXP, _currExp);
}

std::unique_ptr<RequestLoop> createRequestLoop(RequestStrategy strategy, RequestLoop::Slot& slot) {
    switch (strategy) {
        case RequestStrategy::FIXED: return std::make_unique<RequestLoopFixed>(slot);
        case RequestStrategy::FIXEDCN: return std::make_unique<RequestLoopFixedCN>(slot);
        case RequestStrategy::CONFIGURED: return std::make_unique<RequestLoopConfigured>(slot);
    }
    // Reached only by a value outside the enum.
    throw std::invalid_argument("Unsupported RequestLoop type");
}

}  // namespace Ads
