/*
 * Adds the leaf to the fields that Door describes.
 */
#include "level/traps/DoorUpDn.h"

#include "engine/content/Fields.h"

void DoorUpDn::Describe(engine::Fields<DoorUpDn>& fields) {
    fields.Inherit<Door>().Add("doorObject", &DoorUpDn::doorObject);
}
