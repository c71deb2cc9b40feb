/*
 * Keeps the listeners in a table by event name and calls them when an event is raised. Listeners
 * whose target has died may linger until the next Add or Raise of their event, so the queries
 * leave them out of account. Raise holds SyncRoot while callbacks run, and both it and they may
 * call Remove, so the lock has to be recursive.
 */
#include "framework/events/EventManager.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "framework/tools/Checker.h"

using namespace engine;

namespace Vexa {
namespace {

void CheckName(std::string_view name) {
    Tool::Checker::NotEmptyOrNull(name, "name", "");
}

bool IsInvalid(const EventManager::Listener& listener) {
    return !listener->IsVaild();
}

}  // namespace

void EventManager::Add(const Listener& eventData) {
    Tool::Checker::NotNull(eventData, "eventData");
    const std::lock_guard lock(SyncRoot);
    std::vector<Listener>& listeners = _dispatcher[eventData->Name()];
    // An event that is seldom raised would otherwise collect the listeners of every level ever played.
    std::erase_if(listeners, IsInvalid);
    listeners.push_back(eventData);
}

void EventManager::Remove(const Listener& eventData) {
    Tool::Checker::NotNull(eventData, "eventData");
    const std::lock_guard lock(SyncRoot);
    const auto entry = _dispatcher.find(eventData->Name());
    if (entry == _dispatcher.end()) return;
    // Add does not look for duplicates; a subscription added twice loses both entries here.
    std::erase(entry->second, eventData);
    if (entry->second.empty()) _dispatcher.erase(entry);
}

void EventManager::Remove(const Tracked* target) {
    Tool::Checker::NotNull(target, "target");
    const std::lock_guard lock(SyncRoot);
    for (auto& [name, listeners] : _dispatcher) {
        std::erase_if(listeners,
                      [target](const Listener& listener) { return listener->MethodTarget() == target->Identity(); });
    }
    // A second pass, because erasing an entry inside the loop above would invalidate its iterator.
    std::erase_if(_dispatcher, [](const auto& entry) { return entry.second.empty(); });
}

void EventManager::RemoveName(std::string_view name) {
    CheckName(name);
    const std::lock_guard lock(SyncRoot);
    _dispatcher.erase(std::string(name));
}

bool EventManager::HasListener(std::string_view name) const {
    CheckName(name);
    const std::lock_guard lock(SyncRoot);
    const auto entry = _dispatcher.find(name);
    return entry != _dispatcher.end() && !std::ranges::all_of(entry->second, IsInvalid);
}

std::size_t EventManager::ListenerCount() const {
    const std::lock_guard lock(SyncRoot);
    std::size_t count = 0;
    for (const auto& [name, listeners] : _dispatcher) count += std::ranges::count_if(listeners, std::not_fn(IsInvalid));
    return count;
}

// Takes no lock itself; Raise calls it with the lock held. It looks the name up afresh, since a
// callback may have erased the whole entry.
bool EventManager::IsSubscribed(const Listener& listener) const {
    const auto entry = _dispatcher.find(listener->Name());
    return entry != _dispatcher.end() && std::ranges::find(entry->second, listener) != entry->second.end();
}

// No value means that nobody living was listening. Listeners that answered nothing still yield a
// list, with empty places.
std::optional<EventManager::Answers> EventManager::Raise(std::string_view name, const Delivery& deliver) {
    CheckName(name);
    const std::lock_guard lock(SyncRoot);
    const auto entry = _dispatcher.find(name);
    if (entry == _dispatcher.end()) return std::nullopt;
    // Those whose target has gone ended with it: they are no listeners, as for IsExist.
    std::erase_if(entry->second, IsInvalid);
    if (entry->second.empty()) {
        _dispatcher.erase(entry);
        return std::nullopt;
    }

    const std::vector<Listener> listeners = entry->second;  // a copy, for they may change the table
    // One place for each listener, filled from the front. If A and C are unlimited and B is on its
    // last call, B's answer goes to place 1 and C's then overwrites it, leaving A, C and an empty
    // place.
    Answers answers(listeners.size());
    std::size_t slot = 0;
    for (const Listener& listener : listeners) {
        // An earlier callback may have unsubscribed this one. Listeners added during the raise are
        // not in the copy and wait for the next raise.
        if (!IsSubscribed(listener)) continue;
        // An earlier callback may also have destroyed the target while its subscription stayed in
        // the table.
        if (!listener->IsVaild()) {
            Remove(listener);
            continue;
        }
        try {
            answers[slot] = deliver(*listener);
        } catch (const std::exception& error) {
            Log::Error("<color=red>事件调用异常:{0} )</color>\n{1}", listener->ToString(), error.what());
            // The remaining listeners are not called, but the answers gathered so far are still
            // returned.
            break;
        }
        const bool usedUp = listener->CheckRemove();
        // Validity is tested again because the callback may have destroyed its own target.
        if (usedUp || !listener->IsVaild()) Remove(listener);
        if (!usedUp) ++slot;  // the answer of one that has had its last call gives way to the next one's
    }
    return answers;
}

}  // namespace Vexa
