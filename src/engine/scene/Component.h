#pragma once

#include "engine/scene/Object.h"
#include "engine/time/Routine.h"

namespace engine {

class Collider;
class Gizmos;
class Template;
struct Collision;

// Base of everything that gives an object looks or behaviour.
//
// A component lists the fields that content may set in a static Describe, and overrides the callbacks it needs.
// Those it leaves alone cost nothing. An exception from a callback is logged, and the game goes on.
class Component : public Tracked {
public:
    static void Describe(Fields<Component>&) {}

    Object& Owner() const { return *_owner; }
    const ClassInfo& Class() const { return *_class; }

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool enabled);
    // Enabled and on an active object: true from OnEnable to OnDisable.
    bool IsRunning() const { return _isRunning; }

    // Removes this component alone, at the end of the frame or at once. Owner().Destroy() removes the object.
    void Remove();
    void RemoveNow();

    template <class T>
    Ref<T> GetComponent() const {
        return _owner->GetComponent<T>();
    }

    // Runs the routine to its first wait. It ends for good when the object is deactivated or destroyed.
    JobHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    // Delayed calls count game time, go on while the object is inactive, and die with the component.
    JobHandle CallAfter(float seconds, Action<> action);
    JobHandle CallRepeating(float firstAfter, float interval, Action<> action);
    void CancelCalls();

    // Something outside the class, such as an animator, has written one of the described fields.
    virtual void OnFieldsChanged() {}

private:
    friend class ContactTracker;
    friend class Gizmos;
    friend class Object;
    friend class TreeBuilder;
    friend class World;

    // The callbacks. They are private because nobody but the engine calls them, not even an override.

    // When a file has been read: throws std::invalid_argument for values that cannot work.
    virtual void Validate() const {}
    // When a file has been read, on the root object of a template. Of templates that build on each other, the
    // outermost comes last.
    virtual void OnMadeFrom(const Template&) {}

    // Once, inside the call that first makes the object active, whether or not the component is enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Once, before the first physics step or frame callback.
    virtual void OnStart() {}
    virtual void OnPhysicsStep();
    virtual void OnFrame();
    virtual void OnLateFrame();
    virtual void OnDisable() {}
    // Only if OnCreate has run.
    virtual void OnDestroy() {}

    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}

    // The object has a new layer; the object or one of its ancestors has a new parent. Only while running.
    virtual void OnLayerChanged() {}
    virtual void OnParentChanged() {}
    // The world pose of an object that reports its moves is changing. Only take note: change nothing from here.
    virtual void OnMoved() {}

    virtual void OnAppPause(bool /*isPaused*/) {}
    virtual void OnAppQuit() {}
    virtual void OnDrawGizmos(Gizmos&) {}

    static constexpr int kTickKinds = 3;  // physics step, frame, late frame
    static constexpr int kNotListed = -1;

    Object* _owner = nullptr;
    const ClassInfo* _class = nullptr;
    std::array<int, kTickKinds> _tickIndex{kNotListed, kNotListed, kNotListed};
    std::array<bool, kTickKinds> _wantsTick{true, true, true};
    bool _isEnabled = true;
    bool _isCreated = false;
    bool _isRunning = false;
    bool _isStarted = false;
    bool _isDying = false;
    bool _hasRoutines = false;
};

}  // namespace engine
