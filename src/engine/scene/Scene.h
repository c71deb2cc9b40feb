// Making and finding objects, and changing the scene.
#pragma once

#include <optional>

#include "engine/scene/Template.h"

namespace engine {

// Where a copy goes. It keeps its original's local pose, except for what is given here in world space.
struct Placement {
    Ref<Object> parent;
    std::optional<Vec3> position;
    std::optional<Quat> rotation;
};

Ref<Object> CreateObject(std::string name, Ref<Object> parent = {});

// Copies an object with its children and their described fields. References inside the copied tree point into the
// copy; those that lead outside are kept. The create and enable callbacks run before this returns.
Ref<Object> Instantiate(const Object& original, const Placement& placement = {});
Ref<Object> Instantiate(const Template& original, const Placement& placement = {});

// The scene is the set of root objects; a file in content/scenes/ lists them.
class Scene {
public:
    // Reads the file in the background, then replaces every object that is not persistent as a later frame begins.
    // Throws when there is no such scene. If the file is broken, the error is logged and the old scene stays.
    static Signal Load(const std::string& name);
    // The same, all before it returns; a broken file throws.
    static void LoadNow(const std::string& name);
    static const std::string& Name();

    static std::vector<Ref<Object>> Roots();
    static std::size_t ObjectCount();

    // These search the active objects, in tree order.

    // By name, or by a name followed by a path.
    static Ref<Object> Find(std::string_view path);
    static Ref<Object> FindWithTag(std::string_view tag);
    static std::vector<Ref<Object>> FindAllWithTag(std::string_view tag);

    template <class T>
    static Ref<T> FindComponent() {
        for (const Ref<Object>& root : Roots()) {
            if (!root->IsActive()) continue;
            if (const Ref<T> found = root->GetComponentInChildren<T>()) return found;
        }
        return {};
    }

    template <class T>
    static std::vector<Ref<T>> FindComponents() {
        std::vector<Ref<T>> all;
        for (const Ref<Object>& root : Roots()) {
            if (!root->IsActive()) continue;
            for (const Ref<T>& found : root->GetComponentsInChildren<T>()) all.push_back(found);
        }
        return all;
    }
};

// Retires something that the game owns but that may be running right now: its Refs, actions and routines die at
// once, and its memory goes between frames.
void ReleaseLater(std::unique_ptr<Tracked> thing);

}  // namespace engine
