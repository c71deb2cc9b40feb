#pragma once

#include <vector>

#include "services/ads/request/BaseDriver.h"

namespace Ads {

// The slots of one kind of ad by their codes, in the order of the configuration.
class DriverList {
public:
    struct Slot {
        char code;
        std::unique_ptr<BaseDriver> driver;
    };

    // Replaces the driver that has the code, if any.
    void Set(char code, std::unique_ptr<BaseDriver> driver);
    BaseDriver* Find(char code) const;
    // As a placement that lists them all.
    std::string Codes() const;

    auto begin() const { return _slots.begin(); }
    auto end() const { return _slots.end(); }

private:
    std::vector<Slot> _slots;
};

// Makes the slots of a placement look like one: it chooses which shows, and passes their reports on as its own.
//
// Its configuration lists slot codes. "R,V" shows the first that is ready; with weights, as in "R3,V1", it draws
// among those that are ready. An item that makes no sense is skipped.
class CombinedDriver : public BaseDriver, public CallbackRelay {
public:
    enum class Strategy { PRIORITIZED, RANDOM };

    // The list must outlive the driver.
    CombinedDriver(const DriverList& driverList, const std::string& config);

    // Starts the configured slots and listens to them. Slots that a later configuration adds stay as they are.
    void Init(AdsCallback& callback) override;
    void updateConfig(const std::string& config) override;
    bool isLoaded() const override;
    bool isBusy() const override;
    bool isPlaying() const override;
    bool Show() override;
    void doRequest() override;
    std::string getName() const override { return "CombinedDriver"; }

private:
    struct Entry {
        BaseDriver* driver;
        int rate;  // the weight; 0 when the item has none
    };

    void Relay(Report report, AdsDriver* sender, const std::string& text) override;
    // Null when there is nothing to show.
    BaseDriver* Choose() const;

    const DriverList& _driverList;
    std::vector<Entry> _drivers;
    Strategy _strategy = Strategy::PRIORITIZED;
};

}  // namespace Ads
