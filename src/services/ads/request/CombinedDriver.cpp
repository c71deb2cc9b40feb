/*
 * Lets several placements draw on the same slots. DriverList owns the drivers, and a
 * CombinedDriver holds plain pointers to those its configuration names. Init joins each slot's
 * router, Show makes this driver the exclusive listener there, and Relay passes what comes back to
 * the placement's own callback with this driver as the sender.
 */
#include "services/ads/request/CombinedDriver.h"

#include <algorithm>
#include <ranges>

#include "data/format/ParseInt.h"
#include "engine/core/Random.h"

namespace Ads {

void DriverList::Set(char code, std::unique_ptr<BaseDriver> driver) {
    const auto slot = std::ranges::find(_slots, code, &Slot::code);
    if (slot == _slots.end()) {
        _slots.push_back({code, std::move(driver)});
    } else {
        // The slot keeps its place in the order.
        slot->driver = std::move(driver);
    }
}

BaseDriver* DriverList::Find(char code) const {
    const auto slot = std::ranges::find(_slots, code, &Slot::code);
    return slot == _slots.end() ? nullptr : slot->driver.get();
}

std::string DriverList::Codes() const {
    std::string codes;
    for (const Slot& slot : _slots) {
        if (!codes.empty()) codes += ',';
        codes += slot.code;
    }
    return codes;
}

CombinedDriver::CombinedDriver(const DriverList& driverList, const std::string& config) : _driverList(driverList) {
    CombinedDriver::updateConfig(config);
}

void CombinedDriver::Init(AdsCallback& callback) {
    setCallback(&callback);
    for (const Entry& entry : _drivers) entry.driver->Share().AddCallback(this);
}

void CombinedDriver::updateConfig(const std::string& config) {
    _drivers.clear();
    _strategy = Strategy::PRIORITIZED;
    // The first character is the code and the rest the weight: "R3,V1" gives R 3 and V 1, while
    // "R0" is skipped.
    for (const auto characters : std::views::split(config, ',')) {
        const std::string_view item(characters.begin(), characters.end());
        BaseDriver* driver = item.empty() ? nullptr : _driverList.Find(item.front());
        if (!driver) continue;

        if (item.size() == 1) {
            _drivers.push_back({driver, 0});
        } else if (const int rate = Vexa::Data::ParseInt(item.substr(1)).value_or(0); rate > 0) {
            _drivers.push_back({driver, rate});
            _strategy = Strategy::RANDOM;
        }
    }
}

bool CombinedDriver::isLoaded() const {
    return std::ranges::any_of(_drivers, [this](const Entry& entry) {
        // With weights, an entry without one does not count as ready, because Choose gets no total
        // from it alone.
        return entry.driver->isLoaded() && (_strategy == Strategy::PRIORITIZED || entry.rate > 0);
    });
}

bool CombinedDriver::isBusy() const {
    return std::ranges::any_of(_drivers, &BaseDriver::isBusy, &Entry::driver);
}

bool CombinedDriver::isPlaying() const {
    return std::ranges::any_of(_drivers, &BaseDriver::isPlaying, &Entry::driver);
}

bool CombinedDriver::Show() {
    BaseDriver* driver = Choose();
    // A slot that only a later configuration named may have no router yet.
    if (!driver || !driver->Router()) return false;
    driver->Router()->SetExclusiveCallback(this);  // Other placements may share the slot.
    return driver->Show();
}

void CombinedDriver::doRequest() {
    for (const DriverList::Slot& slot : _driverList) slot.driver->doRequest();
}

void CombinedDriver::Relay(Report report, AdsDriver* sender, const std::string& text) {
    const auto isSender = [sender](const Entry& entry) { return entry.driver == sender; };
    // Reports on a show pass even if the configuration has dropped the slot meanwhile, so that its
    // reward and close still arrive.
    if (IsAboutShow(report) || std::ranges::any_of(_drivers, isSender)) Deliver(report, *getCallback(), this, text);
}

BaseDriver* CombinedDriver::Choose() const {
    std::vector<Entry> ready;
    float totalRate = 0.0f;
    for (const Entry& entry : _drivers) {
        if (!entry.driver->isLoaded()) continue;
        if (_strategy == Strategy::PRIORITIZED) return entry.driver;
        ready.push_back(entry);
        totalRate += static_cast<float>(entry.rate);
    }
    if (totalRate <= 0.0f) return nullptr;

    // With R3 and V1 ready the total is 4: a draw of 2.5 falls to -0.5 at R, while 3.5 leaves 0.5
    // there and falls to -0.5 at V.
    float draw = engine::Random::Game().Range(0.0f, totalRate);
    for (const Entry& entry : ready) {
        draw -= static_cast<float>(entry.rate);
        if (draw <= 0.0f) return entry.driver;
    }
    return nullptr;
}

}  // namespace Ads
