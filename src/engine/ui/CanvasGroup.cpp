/*
 * Publishes a group's fade and its two input switches to content under the names of their fields.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/content/Fields.h"

namespace engine {

void CanvasGroup::Describe(Fields<CanvasGroup>& fields) {
    fields.Add("alpha", &CanvasGroup::alpha)
        .Add("interactable", &CanvasGroup::interactable)
        .Add("blocksTouches", &CanvasGroup::blocksTouches);
}

}  // namespace engine
