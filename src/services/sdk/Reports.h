// How a service that runs on threads of its own tells the game what has happened.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

// A stream of reports of one kind. Each is handled on whichever thread sends it.
template <class Report>
class Reports {
    struct Slot;

public:
    using Handler = std::function<void(const Report&)>;

    // Keeps a handler subscribed. Once it has been destroyed the handler is neither running nor called again, so
    // a handler may capture whatever outlives its subscription. It may itself outlive the stream.
    class Subscription {
    public:
        Subscription(Reports& reports, Handler handler) : _slot(std::make_shared<Slot>()) {
            _slot->handler = std::move(handler);
            const std::scoped_lock lock(reports._mutex);
            reports._slots.push_back(_slot);
        }
        Subscription(const Subscription&) = delete;
        Subscription& operator=(const Subscription&) = delete;

        ~Subscription() {
            const std::scoped_lock lock(_slot->mutex);
            _slot->handler = nullptr;
        }

    private:
        std::shared_ptr<Slot> _slot;
    };

    void Send(const Report& report) const {
        for (const std::shared_ptr<Slot>& slot : Slots()) {
            const std::scoped_lock lock(slot->mutex);
            if (slot->handler) slot->handler(report);
        }
    }

private:
    struct Slot {
        std::mutex mutex;
        Handler handler;
    };

    std::vector<std::shared_ptr<Slot>> Slots() const {
        const std::scoped_lock lock(_mutex);
        return _slots;
    }

    mutable std::mutex _mutex;
    std::vector<std::shared_ptr<Slot>> _slots;
};
