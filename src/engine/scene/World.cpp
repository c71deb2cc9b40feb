/*
 * Keeps the objects, decides which components run, and calls them. Changes to the tree end in
 * UpdateActiveFlags, which sets flags and collects the affected components, and then in Refresh,
 * which brings each one in line and runs its callbacks. Running components wait in a start queue,
 * then sit in one list per tick. Destruction marks a tree, runs its callbacks and moves the memory
 * to a graveyard, which ReleaseMemory empties. Callbacks can re-enter nearly any of this, so loops
 * use Refs, copies or indices, and state is updated before a callback is made.
 */
#include "engine/scene/World.h"

#include <algorithm>

#include "engine/content/FieldTable.h"
#include "engine/core/TypeName.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

constexpr std::array kTicks{World::Tick::PhysicsStep, World::Tick::Frame, World::Tick::LateFrame};

// The enumerators' order is also the order of the tick lists, of the components' per-tick arrays
// and of the callbacks in Run, so these must change together.
std::size_t Index(World::Tick tick) {
    return static_cast<std::size_t>(tick);
}

}  // namespace

// An exception ends here in the log, so one failing component does not keep the rest of a loop
// from being called.
template <class Callback>
void World::Call(Component& component, const Callback& callback) {
    try {
        std::invoke(callback, component);
    } catch (...) {
        Log::CurrentException(fmt::format("{} of {}", TypeName(typeid(component)), component.Owner().Path()));
    }
}

Object& World::NewObject(std::string name, Object* parent) {
    Object& object = *_objects.emplace_back(new Object());
    // Remembers the slot in the store, so that Bury can remove the object without a search.
    object._storeIndex = _objects.size() - 1;
    object._name = std::move(name);
    // Without a parent the object is not linked at all: Link would make it a live root before it
    // is fully built.
    if (parent) Link(object, parent);
    return object;
}

Component& World::NewComponent(Object& owner, const ClassInfo& type) {
    Component& component = *owner._components.emplace_back(static_cast<Component*>(type.create().release()));
    component._owner = &owner;
    component._class = &type;
    return component;
}

Object& World::Copy(const Object& original) {
    Remap remap;
    // Two passes, because a field may refer to an object or component that comes later in the
    // tree. The whole copy must be in the remap before the first field is copied.
    Object& copy = CopyTree(original, nullptr, remap);
    remap.Seal();
    CopyFields(original, copy, remap);
    return copy;
}

Object& World::CopyTree(const Object& original, Object* parent, Remap& remap) {
    Object& copy = NewObject(original._name, parent);
    copy._tag = original._tag;
    copy._layer = original._layer;
    copy._isActiveSelf = original._isActiveSelf;
    copy._localPosition = original._localPosition;
    copy._localRotation = original._localRotation;
    copy._localScale = original._localScale;
    remap.Add(original, copy);

    for (const auto& component : original._components) {
        Component& twin = NewComponent(copy, component->Class());
        twin._isEnabled = component->_isEnabled;
        remap.Add(*component, twin);
    }
    for (const Object* child : original._children) CopyTree(*child, &copy, remap);
    return copy;
}

void World::CopyFields(const Object& original, Object& copy, const Remap& remap) {
    // Pairs originals and copies by index alone, which works because CopyTree adds components and
    // children in the original's order.
    for (std::size_t i = 0; i < original._components.size(); ++i) {
        const ClassInfo& type = original._components[i]->Class();
        const Described to = type.describe(*copy._components[i]);
        to.table->Copy(to.address, type.describe(*original._components[i]).address, remap);
    }
    for (std::size_t i = 0; i < original._children.size(); ++i)
        CopyFields(*original._children[i], *copy._children[i], remap);
}

void World::Place(Object& tree, Object* parent) {
    Link(tree, parent);
    RefreshActive(tree);
}

void World::PlaceChildren(Object& container) {
    Components affected;
    // All the new roots are linked and flagged before the first callback, so a create callback can
    // already find any object of the scene.
    for (Object* tree : std::exchange(container._children, {})) {
        Link(*tree, nullptr);
        UpdateActiveFlags(*tree, affected);
    }
    Bury(container);
    for (const Ref<Component>& component : affected) {
        if (component) Refresh(*component);
    }
}

// Only adds to the new list, so an object that is already in one must go through Unlink first. The
// live flag is for roots; a child takes its activity from its parent.
void World::Link(Object& object, Object* parent) {
    object._parent = parent;
    object._isLive = !parent;
    (parent ? parent->_children : _roots).push_back(&object);
    object.MarkMoved();
}

void World::Unlink(Object& object) {
    // An object with no parent that is not live is in neither kind of list, so there is nothing to
    // erase.
    if (object._parent || object._isLive) std::erase(object._parent ? object._parent->_children : _roots, &object);
    object._parent = nullptr;
    object._isLive = false;
}

void World::SetParent(Object& object, Object* parent) {
    // Read before unlinking, while the old root can still be asked. A detached object thus stays
    // persistent, and one that gets a parent drops its own flag.
    object._isPersistent = !parent && object.IsPersistent();
    Unlink(object);
    Link(object, parent);

    // Taken before the refresh, so components that the move switches on get no parent callback.
    // Those it switches off fail the running check below.
    const Components wereRunning = RunningComponents(std::array{&object});
    RefreshActive(object);
    for (const Ref<Component>& component : wereRunning) {
        if (component && component->_isRunning) Call(*component, &Component::OnParentChanged);
    }
}

std::span<Object* const> World::Siblings(const Object& object) const {
    return object._parent ? object._parent->_children : _roots;
}

void World::SetSiblingIndex(Object& object, int index) {
    std::vector<Object*>& siblings = object._parent ? object._parent->_children : _roots;
    if (std::erase(siblings, &object) == 0) return;
    // The clamp uses the size after removal: with four siblings, index 10 becomes 3, which is the
    // end of the remaining three.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), &object);
}

void World::RefreshActive(Object& object) {
    Components affected;
    UpdateActiveFlags(object, affected);
    for (const Ref<Component>& component : affected) {
        if (component) Refresh(*component);
    }
}

void World::UpdateActiveFlags(Object& object, Components& affected) {
    const bool isParentActive = object._parent ? object._parent->_isActive : object._isLive;
    const bool isActive = isParentActive && object._isActiveSelf && !object._isDying;
    // The children's flags depend on this one, so if it stays the same the subtree needs no visit.
    if (isActive == object._isActive) return;

    object._isActive = isActive;
    for (const auto& component : object._components) {
        if (!isActive) component->StopAllRoutines();
        affected.emplace_back(component.get());
    }
    for (Object* child : object._children) UpdateActiveFlags(*child, affected);
}

// Compares what the component should be with what it is, so a repeated call does nothing. Each
// flag is set before its callback, which keeps a nested Refresh from making the same call twice.
void World::Refresh(Component& component) {
    const auto isAwake = [&component] { return component._owner->_isActive && !component._isDying; };
    if (isAwake() && !component._isCreated) {
        component._isCreated = true;
        Call(component, &Component::OnCreate);
    }

    // Worked out afresh, since OnCreate may have disabled the component, switched off its owner or
    // destroyed either.
    const bool shouldRun = isAwake() && component._isEnabled;
    if (shouldRun == component._isRunning) return;
    component._isRunning = shouldRun;
    if (!shouldRun) {
        for (const Tick tick : kTicks) Unlist(component, tick);
    } else if (component._isStarted) {
        List(component);
    } else {
        // Not listed for ticks yet; RunStarts does that, so no tick callback comes before OnStart.
        _awaitingStart.emplace_back(component);
    }
    Call(component, shouldRun ? &Component::OnEnable : &Component::OnDisable);
}

World::Components World::RunningComponents(std::span<Object* const> trees) {
    Components running;
    for (const Object* tree : trees) {
        tree->VisitTree(Search::ActiveOnly, [&running](const Object& object) {
            for (const auto& component : object._components) {
                if (component->_isRunning) running.emplace_back(component.get());
            }
        });
    }
    return running;
}

void World::NotifyLayerChanged(Object& object) {
    for (const Ref<Component>& component : object.GetComponents<Component>()) {
        if (component && component->_isRunning) Call(*component, &Component::OnLayerChanged);
    }
}

void World::NotifyPause(bool isPaused) {
    for (const Ref<Component>& component : RunningComponents(_roots)) {
        if (component) Call(*component, [isPaused](Component& self) { self.OnAppPause(isPaused); });
    }
}

void World::List(Component& component) {
    for (const Tick tick : kTicks) {
        if (!component._wantsTick[Index(tick)]) continue;
        std::vector<Component*>& list = _ticks[Index(tick)].components;
        component._tickIndex[Index(tick)] = static_cast<int>(list.size());
        list.push_back(&component);
    }
}

void World::Unlist(Component& component, Tick tick) {
    // The exchange makes a second call harmless. The slot is emptied rather than erased, because
    // Run may be walking this list and erasing would shift the entries behind it.
    const int index = std::exchange(component._tickIndex[Index(tick)], Component::kNotListed);
    if (index == Component::kNotListed) return;
    _ticks[Index(tick)].components[index] = nullptr;
    _ticks[Index(tick)].hasGaps = true;
}

void World::StopTicking(Component& component, Tick tick) {
    component._wantsTick[Index(tick)] = false;
    Unlist(component, tick);
}

void World::CloseGaps(Tick tick) {
    TickList& list = _ticks[Index(tick)];
    if (!std::exchange(list.hasGaps, false)) return;
    // Closing up [A, null, B, C] moves B from 2 to 1 and C from 3 to 2, so the stored indices are
    // written again.
    std::erase(list.components, nullptr);
    for (std::size_t i = 0; i < list.components.size(); ++i)
        list.components[i]->_tickIndex[Index(tick)] = static_cast<int>(i);
}

void World::RunStarts() {
    // The size is read again each time round: a component enabled by an OnStart joins the queue
    // and starts in this same pass.
    for (std::size_t i = 0; i < _awaitingStart.size(); ++i) {
        Component* component = _awaitingStart[i].Get();
        // One that was disabled and enabled again while waiting is queued twice; the started flag
        // skips the second entry.
        if (!component || !component->_isRunning || component->_isStarted) continue;
        component->_isStarted = true;
        // Listed before the callback, so that an OnStart which disables its component finds the
        // entry to remove.
        List(*component);
        Call(*component, &Component::OnStart);
    }
    _awaitingStart.clear();
}

void World::Run(Tick tick) {
    constexpr std::array kCallbacks{&Component::OnPhysicsStep, &Component::OnFrame, &Component::OnLateFrame};
    const auto callback = kCallbacks[Index(tick)];

    CloseGaps(tick);
    const std::vector<Component*>& list = _ticks[Index(tick)].components;
    // The count is fixed up front, so components listed during the pass wait for the next one.
    // Indexing still works if the list grows and moves.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        if (list[i]) Call(*list[i], callback);
    }
}

void World::RunFrameOf(Object& tree) {
    for (const Ref<Component>& component : RunningComponents(std::array{&tree})) {
        // The index is checked at each turn, which leaves out components that have not started,
        // want no frames or were stopped by an earlier callback.
        const bool isListed = component && component->_tickIndex[Index(Tick::Frame)] != Component::kNotListed;
        if (isListed) Call(*component, &Component::OnFrame);
    }
}

void World::MarkDying(Object& object, std::vector<Object*>& dying) {
    // An object already marked is not collected again, but its children are still visited, so new
    // ones under it are found.
    if (!object._isDying) dying.push_back(&object);
    object._isDying = true;
    object._isActive = false;
    for (Object* child : object._children) MarkDying(*child, dying);
}

// Everything is disabled before anything is destroyed, and handles stay good until the last callback has run.
void World::Destroy(std::span<Object* const> trees) {
    std::vector<Object*> dying;
    for (Object* tree : trees) MarkDying(*tree, dying);

    std::vector<Component*> components;
    for (const Object* object : dying) {
        for (const auto& component : object->_components) {
            // Skips components whose own destruction is under way, so OnDestroy is not called
            // twice.
            if (!std::exchange(component->_isDying, true)) components.push_back(component.get());
        }
    }
    for (Component* component : components) Refresh(*component);
    for (Component* component : components) {
        if (component->_isCreated) Call(*component, &Component::OnDestroy);
    }

    for (const Object* object : dying) {
        // A callback may have put something new under a dying object.
        const auto isNew = [](const Object* child) { return !child->_isDying; };
        // Passes a copy, because burying the new children edits this list. Those already marked
        // are not collected a second time.
        if (std::ranges::any_of(object->_children, isNew)) Destroy(std::vector(object->_children));
    }
    for (Object* object : dying) Bury(*object);
}

void World::Destroy(Component& component) {
    if (std::exchange(component._isDying, true)) return;
    Refresh(component);
    if (component._isCreated) Call(component, &Component::OnDestroy);

    auto& components = component._owner->_components;
    // Searched for only now, because the callbacks may have added or removed components and
    // shifted the places.
    const auto place = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    Retire(std::move(*place));
    components.erase(place);
}

void World::Bury(Object& object) {
    Unlink(object);
    for (Object* child : std::exchange(object._children, {})) child->_parent = nullptr;
    for (const auto& component : object._components) component->Expire();

    // Fills the hole with the last object: of five, removing slot 1 moves slot 4 there and gives
    // it index 1. If the object is itself the last, nothing moves.
    _objects.back()->_storeIndex = object._storeIndex;
    std::swap(_objects[object._storeIndex], _objects.back());
    Retire(std::move(_objects.back()));
    _objects.pop_back();
}

void World::Retire(std::unique_ptr<Tracked> thing) {
    // Refs die at once, but the memory stays, so a callback still running inside the thing can
    // return.
    thing->Expire();
    _graveyard.push_back(std::move(thing));
}

void World::DestroyDoomed() {
    while (!_doomedObjects.empty() || !_doomedComponents.empty()) {
        // The queue is emptied before the callbacks run, as they may add to it; the outer loop
        // repeats until both queues stay empty. Something queued twice is gone by its second turn.
        for (const Ref<Component>& component : std::exchange(_doomedComponents, {})) {
            if (component) Destroy(*component);
        }
        for (const Ref<Object>& object : std::exchange(_doomedObjects, {})) {
            if (object) object->DestroyNow();
        }
    }
}

void World::DestroyRoots(bool persistentToo) {
    // Destroy callbacks may leave new objects behind; a chain of them that never ends must not hang the game.
    constexpr int kMostRounds = 8;
    for (int round = 0; round < kMostRounds; ++round) {
        std::vector<Object*> roots = _roots;
        // Dying roots belong to a Destroy call that is still in progress further up, which will
        // bury them itself.
        std::erase_if(roots,
                      [=](const Object* root) { return root->_isDying || (root->_isPersistent && !persistentToo); });
        if (roots.empty()) return;
        Destroy(roots);
    }
}

void World::ReleaseMemory() {
    // A destructor may retire something more.
    while (!_graveyard.empty()) {
        // Taken out before its destructor runs at the end of the scope, so the destructor finds
        // the list in order when it adds to it.
        const std::unique_ptr<Tracked> thing = std::move(_graveyard.back());
        _graveyard.pop_back();
    }
}

void World::Quit() {
    for (const Ref<Component>& component : RunningComponents(_roots)) {
        if (component) Call(*component, &Component::OnAppQuit);
    }
    // Persistent objects go last, so the other objects' destroy callbacks can still reach them.
    DestroyRoots(false);
    DestroyRoots(true);
    while (!_objects.empty()) _objects.back()->Root().DestroyNow();  // the templates' prototypes
}

}  // namespace engine
