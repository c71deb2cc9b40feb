/*
 * Runs posted actions oldest first, one for each Update, so a backlog takes several calls and an
 * action never runs inside Run.
 */
#include "services/ads/request/MsgQueue.h"

namespace Ads {

void MsgQueue::Run(std::function<void()> action) {
    const std::scoped_lock lock(_mutex);
    _executionQueue.push(std::move(action));
}

void MsgQueue::Update() {
    std::unique_lock lock(_mutex);
    if (_executionQueue.empty()) return;
    const std::function<void()> action = std::move(_executionQueue.front());
    _executionQueue.pop();
    lock.unlock();
    action();
}

}  // namespace Ads
