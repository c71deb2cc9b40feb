#pragma once

#include <array>
#include <vector>

#include "engine/core/System.h"
#include "engine/scene/Component.h"

namespace engine {

// Owns every object and runs the components' callbacks.
//
// Any callback may change anything, so each change works in two passes: first the flags of the whole affected tree
// are set, with no game code running; then each component in turn is brought in line with the flags as they are by
// then.
class World : public System {
public:
    enum class Tick { PhysicsStep, Frame, LateFrame };

    // Building. A new object is in no scene and gets no callbacks until its tree is placed.
    Object& NewObject(std::string name, Object* parent);
    static Component& NewComponent(Object& owner, const ClassInfo& type);
    Object& Copy(const Object& original);
    void Place(Object& tree, Object* parent);
    // Makes the children of `container` roots of the scene, and discards the container.
    void PlaceChildren(Object& container);

    void SetParent(Object& object, Object* parent);
    void SetSiblingIndex(Object& object, int index);
    void RefreshActive(Object& object);
    void NotifyLayerChanged(Object& object);
    // Runs the create, enable or disable callbacks that the component's state calls for.
    void Refresh(Component& component);

    void DestroyLater(Object& object) { _doomedObjects.emplace_back(object); }
    void DestroyLater(Component& component) { _doomedComponents.emplace_back(component); }
    void Destroy(std::span<Object* const> trees);
    void Destroy(Component& component);
    void DestroyScene() { DestroyRoots(false); }
    void Retire(std::unique_ptr<Tracked> thing);

    // The frame.
    void RunStarts();
    void Run(Tick tick);
    // The frame callbacks of that tree alone.
    void RunFrameOf(Object& tree);
    void StopTicking(Component& component, Tick tick);
    void DestroyDoomed();
    void ReleaseMemory();

    void NotifyPause(bool isPaused);
    void Quit();

    std::span<Object* const> Roots() const { return _roots; }
    std::span<Object* const> Siblings(const Object& object) const;

private:
    using System::Run;
    using Components = std::vector<Ref<Component>>;

    struct TickList {
        std::vector<Component*> components;
        bool hasGaps = false;
    };

    template <class Callback>
    static void Call(Component& component, const Callback& callback);
    static void UpdateActiveFlags(Object& object, Components& affected);
    static Components RunningComponents(std::span<Object* const> trees);
    static void MarkDying(Object& object, std::vector<Object*>& dying);

    Object& CopyTree(const Object& original, Object* parent, class Remap& remap);
    static void CopyFields(const Object& original, Object& copy, const Remap& remap);

    void Link(Object& object, Object* parent);
    void Unlink(Object& object);
    void List(Component& component);
    void Unlist(Component& component, Tick tick);
    void CloseGaps(Tick tick);
    void Bury(Object& object);
    void DestroyRoots(bool persistentToo);

    std::vector<std::unique_ptr<Object>> _objects;
    std::vector<Object*> _roots;
    std::array<TickList, Component::kTickKinds> _ticks;
    Components _awaitingStart;
    std::vector<Ref<Object>> _doomedObjects;
    Components _doomedComponents;
    std::vector<std::unique_ptr<Tracked>> _graveyard;
};

}  // namespace engine
