/*
 * Binds the fields that renderers have in common and packs them into a draw state.
 */
#include "engine/render/Renderer.h"

#include "engine/content/Fields.h"
#include "engine/render/DrawList.h"

namespace engine {

void Renderer::Describe(Fields<Renderer>& fields) {
    fields.Add("material", &Renderer::material)
        .Add("color", &Renderer::color)
        .Add("values", &Renderer::values)
        .Add("order", &Renderer::order);
}

DrawState Renderer::State() const {
    // DrawState compares this pointer, not what it points to, so null for empty values lets such
    // renderers have equal states.
    return {.material = material.Get(), .values = values.IsEmpty() ? nullptr : &values, .order = order};
}

}  // namespace engine
