/*
 * Lets content files choose the fog material through the field "mat".
 */
#include "level/effects/PostFog.h"

#include "engine/content/Fields.h"

void PostFog::Describe(engine::Fields<PostFog>& fields) {
    fields.Add("mat", &PostFog::mat);
}
