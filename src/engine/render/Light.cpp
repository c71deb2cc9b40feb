/*
 * Binds a light's private fields to the names that content uses, so changing a name here changes
 * the content format.
 */
#include "engine/render/Light.h"

#include "engine/content/Fields.h"

namespace engine {

void Light::Describe(Fields<Light>& fields) {
    fields.Add("kind", &Light::kind)
        .Add("color", &Light::color)
        .Add("intensity", &Light::intensity)
        .Add("range", &Light::range)
        .Add("shadowStrength", &Light::shadowStrength)
        .Add("floorZ", &Light::floorZ);
}

}  // namespace engine
