/*
 * Publishes a layout's settings to content, and leaves immediate placement to Arranger, starting
 * from the object that owns the layout.
 */
#include "engine/ui/Layout.h"

#include "engine/content/Fields.h"
#include "engine/ui/Arranger.h"

namespace engine {

void Layout::Describe(Fields<Layout>& fields) {
    fields.Add("direction", &Layout::direction)
        .Add("spacing", &Layout::spacing)
        .Add("padding", &Layout::padding)
        .Add("align", &Layout::align);
}

void Layout::Rebuild() {
    Arranger::Arrange(Owner());
}

}  // namespace engine
