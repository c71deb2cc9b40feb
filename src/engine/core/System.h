#pragma once

#include <memory>

namespace engine {

// The moments of a frame at which systems work, in order.
enum class Phase {
    Input,        // raw input has been read: send pointer events
    PhysicsStep,  // once a step, after the step callbacks: simulate and deliver contacts
    Interpolate,  // after the frame's last step, before the frame callbacks
    Animate,      // after routines and tweens, before the late callbacks
    Layout,       // after the late callbacks
    Effects,      // particles and trails
    Draw,
    FrameEnd,  // after destruction
};

// A part of the engine with state of its own, such as the physics world. Each is made on first use and lasts until
// the engine has destroyed every object; they go in the reverse order of their making.
class System {
public:
    System() = default;
    System(const System&) = delete;
    System& operator=(const System&) = delete;
    virtual ~System() = default;

    virtual void Run(Phase) {}
};

namespace detail {

template <class S>
inline System* systemInstance = nullptr;

// Hands the system to the running engine, which sets `instance` for as long as the system lives.
void AdoptSystem(std::unique_ptr<System> system, System*& instance);

}  // namespace detail

// Null until the system has been used, and after the engine has gone.
template <class S>
S* FindSystem() {
    return static_cast<S*>(detail::systemInstance<S>);
}

// For a system that takes arguments, or that stands in for its base class S.
template <class S>
S& AddSystem(std::unique_ptr<S> system) {
    detail::AdoptSystem(std::move(system), detail::systemInstance<S>);
    return *FindSystem<S>();
}

template <class S>
S& GetSystem() {
    S* system = FindSystem<S>();
    return system ? *system : AddSystem(std::make_unique<S>());
}

}  // namespace engine
