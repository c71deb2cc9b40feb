#pragma once

#include <any>
#include <map>
#include <mutex>
#include <optional>
#include <typeinfo>
#include <vector>

#include "engine/core/Hook.h"
#include "framework/IManager.h"
#include "framework/events/EventData.h"
#include "framework/events/EventNames.h"

namespace Vexa {

// The bus between the parts of the game: named events, raised on the spot to their listeners in the order in which
// they subscribed. The compiler checks both ends against the arguments that EventNames gives the event.
//
//     App::Event().Add(EventNames::Game::EnemyDie, this, &Door::OnEnemyDie);
//     App::Event().Add(EventNames::Archive::Gold, this, [this](int change) { Flash(change); });
//     App::Event().Call(EventNames::Game::EnemyDie, position, DamageType::Hit);
//
// A listener ends with its target, so only one that must fall silent sooner needs removing.
class EventManager : public IManager {
public:
    using Listener = std::shared_ptr<Data::EventData>;
    using Answers = std::vector<std::any>;  // one slot a listener

    template <class... Args, class Target, class Callback>
    Listener Add(Data::EventName<Args...> event, Target* target, Callback callback,
                 int invokeMaxCount = Data::EventData::kUnlimited) {
        Listener listener =
            std::make_shared<Data::EventListener<Args...>>(event.name, target, std::move(callback), invokeMaxCount);
        Add(listener);
        return listener;
    }
    // Subscribes a record again that was removed.
    void Add(const Listener& eventData);

    void Remove(const Listener& eventData);
    // Every listener of that object.
    void Remove(const engine::Tracked* target);
    // Every listener of that event.
    template <class... Args>
    void Remove(Data::EventName<Args...> event) {
        RemoveName(event.name);
    }

    template <class... Args>
    bool IsExist(Data::EventName<Args...> event) const {
        return HasListener(event.name);
    }
    // Of all events together, not counting those that have ended.
    std::size_t ListenerCount() const;

    // Calls the listeners that the event has now, but for those that are removed before their turn, and returns what
    // each answered, in call order; nothing at all when nobody listens. A listener that answers nothing leaves its
    // slot empty, and one that has had its last call gives up its slot to the next, so that empty slots trail. One
    // that throws is logged, and ends the raise.
    //
    // Each answer is kept as it is, an object as a `Ref<engine::Tracked>`, or with `Call<T>` taken as a T: an object
    // as whichever of its classes or interfaces T names, an empty answer as T(). An answer that is no T counts as a
    // listener that throws.
    template <class T = std::any, class... Args>
    std::optional<std::vector<T>> Call(Data::EventName<Args...> event, const std::type_identity_t<Args>&... args) {
        if (!onRaised.IsEmpty()) onRaised(event.name, {ToEventValue(args)...});
        std::optional<Answers> answers = Raise(event.name, [&](Data::EventData& listener) {
            std::any answer = dynamic_cast<Data::EventListener<Args...>&>(listener).Call(args...);
            if constexpr (!std::is_same_v<T, std::any>) {
                // Here, so that the raise ends as it would for a throw of the listener's own.
                if (answer.has_value() && !Is<T>(answer)) throw std::bad_any_cast();
            }
            return answer;
        });
        if constexpr (std::is_same_v<T, std::any>) {
            return answers;
        } else {
            if (!answers) return std::nullopt;
            return Take<T>(*answers);
        }
    }

    // Hears every event, by name, before its listeners do: for traces and tests.
    engine::Hook<std::string_view, const std::vector<EventValue>&> onRaised;

private:
    // A handle that has died meanwhile is whatever it is asked to be: an empty one.
    template <class T>
    static bool Is(const std::any& answer) {
        if constexpr (Data::kIsHandle<T>) {
            const auto* thing = std::any_cast<engine::Ref<engine::Tracked>>(&answer);
            return thing && (!*thing || thing->template As<typename T::element_type>());
        } else {
            return answer.type() == typeid(T);
        }
    }

    template <class T>
    static T As(const std::any& answer) {
        if (!answer.has_value()) return T();
        if constexpr (Data::kIsHandle<T>) {
            return std::any_cast<engine::Ref<engine::Tracked>>(answer).template As<typename T::element_type>();
        } else {
            return std::any_cast<T>(answer);
        }
    }

    template <class T>
    static std::vector<T> Take(const Answers& answers) {
        std::vector<T> taken;
        for (const std::any& answer : answers) taken.push_back(As<T>(answer));
        return taken;
    }

    using Delivery = std::function<std::any(Data::EventData&)>;

    std::optional<Answers> Raise(std::string_view name, const Delivery& deliver);
    void RemoveName(std::string_view name);
    bool HasListener(std::string_view name) const;
    bool IsSubscribed(const Listener& listener) const;

    mutable std::recursive_mutex SyncRoot;  // held while listeners run, which may use the bus themselves
    std::map<std::string, std::vector<Listener>, std::less<>> _dispatcher;  // no list is empty
};

}  // namespace Vexa
