/*
 * Changes an object's place in the scene tree, and walks the tree below it.
 */
#include "framework/tools/SceneUtils.h"

using namespace engine;

namespace Vexa::Tool::SceneUtils {

void MoveToCurrent(Object& object) {
    object.SetParent(nullptr);
    object.SetPersistent(false);
}

void Recursive(Object& object, const std::function<void(Object&)>& visitor) {
    // Calling an empty std::function would throw, so without a visitor nothing is visited.
    if (!visitor) return;
    visitor(object);
    for (const Ref<Object>& child : object.Children()) {
        if (child) Recursive(*child, visitor);
    }
}

}  // namespace Vexa::Tool::SceneUtils
