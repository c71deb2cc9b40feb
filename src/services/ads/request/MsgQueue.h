#pragma once

#include <functional>
#include <mutex>
#include <queue>

namespace Ads {

// The one place where the ad service's threads hand work to the main thread.
class MsgQueue {
public:
    // From any thread.
    void Run(std::function<void()> action);
    // Runs the oldest action, if there is one, outside the lock: it may post more.
    void Update();

private:
    std::mutex _mutex;
    std::queue<std::function<void()>> _executionQueue;
};

}  // namespace Ads
