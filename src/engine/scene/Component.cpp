/*
 * Passes a component's requests on to the World, which handles enabling, removal and ticks, and to
 * the Scheduler, which handles routines and delayed calls. The component itself keeps only flags,
 * which spare needless calls. The base tick callbacks take the component off the list for that
 * tick.
 */
#include "engine/scene/Component.h"

#include "engine/core/TypeName.h"
#include "engine/platform/Log.h"
#include "engine/scene/World.h"
#include "engine/time/Scheduler.h"

namespace engine {

// Before the component is created, the new value is only stored.
void Component::SetEnabled(bool enabled) {
    if (std::exchange(_isEnabled, enabled) != enabled && _isCreated) GetSystem<World>().Refresh(*this);
}

void Component::Remove() {
    GetSystem<World>().DestroyLater(*this);
}

void Component::RemoveNow() {
    GetSystem<World>().Destroy(*this);
}

JobHandle Component::StartRoutine(Routine routine) {
    if (!_owner->IsActive()) {
        Log::Warning("{} cannot start a routine: {} is inactive", TypeName(typeid(*this)), _owner->Path());
        return {};
    }
    _hasRoutines = true;
    return GetSystem<Scheduler>().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    // The flag is cleared first, so a second stop does not reach the scheduler unless another
    // routine has been started in between.
    if (std::exchange(_hasRoutines, false)) GetSystem<Scheduler>().StopRoutines(*this);
}

JobHandle Component::CallAfter(float seconds, Action<> action) {
    return CallRepeating(seconds, 0.0f, std::move(action));
}

JobHandle Component::CallRepeating(float firstAfter, float interval, Action<> action) {
    return GetSystem<Scheduler>().Call(*this, firstAfter, interval, std::move(action));
}

void Component::CancelCalls() {
    GetSystem<Scheduler>().CancelCalls(*this);
}

// Getting here means that the class has no such callback, so the component need not be asked again.

void Component::OnPhysicsStep() {
    GetSystem<World>().StopTicking(*this, World::Tick::PhysicsStep);
}

void Component::OnFrame() {
    GetSystem<World>().StopTicking(*this, World::Tick::Frame);
}

void Component::OnLateFrame() {
    GetSystem<World>().StopTicking(*this, World::Tick::LateFrame);
}

}  // namespace engine
