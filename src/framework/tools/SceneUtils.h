// Small chores on the scene's tree.
#pragma once

#include <functional>

#include "engine/scene/Scene.h"

namespace Vexa::Tool::SceneUtils {

// Makes the object a root of the current scene, so that it goes with that scene.
void MoveToCurrent(engine::Object& object);

// The components of the scene's active objects, leaving out those that survive scene loads.
template <class T>
std::vector<engine::Ref<T>> FindAllComponent() {
    std::vector<engine::Ref<T>> found = engine::Scene::FindComponents<T>();
    std::erase_if(found, [](const engine::Ref<T>& component) { return component->Owner().IsPersistent(); });
    return found;
}

// Visits the object and then, depth first, everything below it.
void Recursive(engine::Object& object, const std::function<void(engine::Object&)>& visitor);

}  // namespace Vexa::Tool::SceneUtils
