// Weak handles. Game code never owns objects, components or assets: it holds a Ref, which tests false once the
// thing is gone and throws when used, so that a mistake about lifetimes costs a line in the log and nothing more.
#pragma once

#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace engine {

namespace detail {
// For each slot, the serial number of the thing that lives in it now.
extern constinit const std::uint32_t* livingSerials;
[[noreturn]] void ThrowDeadReference(bool wasSet, const char* use);
}  // namespace detail

// The identity of a tracked thing. Handles sort by age, never by address, so they make deterministic map keys.
class Handle {
public:
    bool IsAlive() const { return detail::livingSerials[_slot] == _serial; }
    // True also after the thing has died.
    bool IsSet() const { return _serial != 0; }
    std::uint32_t Serial() const { return _serial; }

    auto operator<=>(const Handle&) const = default;

private:
    friend class Tracked;

    std::uint32_t _serial = 0;
    std::uint32_t _slot = 0;
};

// Base of everything a Ref can point at or an Action can belong to. Main thread only.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    Handle Identity() const { return _handle; }
    bool IsAlive() const { return _handle.IsAlive(); }

    // Kills every handle now, ahead of the memory being released.
    void Expire();

private:
    Handle _handle;
};

// A weak pointer to a tracked thing, or to an interface that one implements.
template <class T>
class Ref {
public:
    using element_type = T;

    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* thing) : _thing(thing), _handle(thing ? HandleOf(*thing) : Handle()) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& thing) : Ref(&thing) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : _thing(other.Get()), _handle(other.Identity()) {}

    explicit operator bool() const { return _handle.IsAlive(); }
    // Null when empty or dead. Good until the frame ends: never store it.
    T* Get() const { return _handle.IsAlive() ? _thing : nullptr; }
    T& operator*() const { return *operator->(); }

    T* operator->() const {
        if (!_handle.IsAlive()) detail::ThrowDeadReference(_handle.IsSet(), __PRETTY_FUNCTION__);
        return _thing;
    }

    // The same thing as another class or interface, or an empty Ref when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    Handle Identity() const { return _handle; }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return _handle == other.Identity();
    }
    bool operator==(const T* thing) const { return Get() == thing; }
    bool operator<(const Ref& other) const { return _handle < other._handle; }

private:
    template <class U>
    static Handle HandleOf(U& thing) {
        if constexpr (std::derived_from<U, Tracked>) {
            return static_cast<const Tracked&>(thing).Identity();
        } else {
            return dynamic_cast<const Tracked&>(thing).Identity();
        }
    }

    T* _thing = nullptr;
    Handle _handle;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace engine
