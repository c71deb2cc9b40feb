// The loops that keep an ad loaded in each slot. All their times are seconds of real time.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "services/ads/request/AdsConfiguration.h"

namespace Ads {

class RequestLoop {
public:
    // The slot that a loop looks after. It outlives the loop.
    class Slot {
    public:
        virtual void RequestAd() = 0;
        virtual bool IsAdReady() const = 0;
        virtual void reportError(const std::string& error) = 0;

    protected:
        ~Slot() = default;
    };

    virtual ~RequestLoop() = default;

    // Makes the first request.
    virtual void Init() = 0;
    // Reads the loop's stored preferences again.
    virtual void ReloadConfig() = 0;
    // Retries, or gives up on what has taken too long.
    virtual void checkRequest() = 0;

    virtual void onLoad() = 0;
    virtual void onFail() = 0;
    virtual void onOpen() = 0;
    virtual void onClose() = 0;
};

// Retries at a fixed interval, counted from the last request.
class RequestLoopFixed : public RequestLoop {
public:
    enum class Status { UNINITIALIZED, REQUESTING, FAILED, LOADED, SHOWING };

    static constexpr int MIN_REQUEST_INTERVAL = 20;   // unless a preference says otherwise
    static constexpr int MAX_REQUEST_INTERVAL = 600;  // for an answer to a request
    static constexpr int MAX_LOADED_INTERVAL = 600;   // before a loaded ad is checked for having expired
    static constexpr int MAX_SHOW_INTERVAL = 300;     // for an ad to close
    static constexpr const char* KEY_INTERVAL = "ad_rlf_interval";

    explicit RequestLoopFixed(Slot& slot) : _slot(slot) {}

    void Init() override;
    void ReloadConfig() override;
    void checkRequest() override;
    void onLoad() override;
    void onFail() override { _status = Status::FAILED; }
    void onOpen() override;
    void onClose() override { Request(); }

    bool isLoaded() const { return _status == Status::LOADED; }

protected:
    int minRequestInterval = MIN_REQUEST_INTERVAL;

private:
    virtual int RetryInterval() const { return minRequestInterval; }
    virtual void OnRetried() {}

    void Request();
    void GiveUp(const std::string& error);

    Slot& _slot;
    Status _status = Status::UNINITIALIZED;
    double _lastRequestTime = 0.0;
    double _lastLoadedTime = 0.0;  // or of the last show
};

// The same with an interval of its own.
class RequestLoopFixedCN : public RequestLoopFixed {
public:
    static constexpr const char* KEY_INTERVAL = "ad_rlfcn_interval";

    using RequestLoopFixed::RequestLoopFixed;

    void ReloadConfig() override;
};

// Backs off: a slot that keeps failing climbs a ladder of longer and longer intervals, across runs of the app, until
// an ad loads.
class RequestLoopConfigured : public RequestLoopFixed {
public:
    static constexpr const char* KEY_INTERVALS = "ad_rlc_intervals";
    static constexpr const char* KEY_EXP_NEED = "ad_rlc_expNeed";
    static constexpr const char* KEY_CURRENT_LEVEL = "ad_rlc_level";
    static constexpr const char* KEY_CURRENT_EXP = "ad_rlc_exp";

    using RequestLoopFixed::RequestLoopFixed;

    void Init() override;
    void ReloadConfig() override;
    void onLoad() override;

    void resetScore();

private:
    int RetryInterval() const override;
    void OnRetried() override;

    // True when the loop has climbed.
    bool checkLevelUp();
    int LastLevel() const { return static_cast<int>(_minRequestIntervals.size()) - 1; }
    void loadScore();
    void saveScore() const;

    std::vector<int> _minRequestIntervals{30, 60, 150, 300};
    int _expNeed = 1000;  // retries on each step of the ladder
    int _currLevel = 0;
    int _currExp = 0;
};

std::unique_ptr<RequestLoop> createRequestLoop(RequestStrategy strategy, RequestLoop::Slot& slot);

}  // namespace Ads
