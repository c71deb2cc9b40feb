/*
 * Offers the click event to content, beside what Control describes.
 */
#include "engine/ui/Button.h"

#include "engine/content/Fields.h"

namespace engine {

void Button::Describe(Fields<Button>& fields) {
    fields.Inherit<Control>().Add("onClick", &Button::onClick);
}

}  // namespace engine
