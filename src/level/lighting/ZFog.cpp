/*
 * Holds the fog's numbers and copies them into the global shader values. Nothing watches the
 * fields, so a change shows only after another ApplyFog, and the last caller's fog replaces any
 * earlier one.
 */
#include "level/lighting/ZFog.h"

#include "engine/content/Fields.h"
#include "engine/render/Graphics.h"

using namespace engine;

void ZFog::Describe(Fields<ZFog>& fields) {
    fields.Add("FogDirection", &ZFog::FogDirection)
        .Add("ZFogLightPower", &ZFog::ZFogLightPower)
        .Add("ZFogLightColor", &ZFog::ZFogLightColor)
        .Add("ZFogLightIntensity", &ZFog::ZFogLightIntensity)
        .Add("ZFogColor", &ZFog::ZFogColor)
        .Add("ZFogIntensity", &ZFog::ZFogIntensity)
        .Add("FogStartDistance", &ZFog::FogStartDistance)
        .Add("FogEndDistance", &ZFog::FogEndDistance)
        .Add("FogPower", &ZFog::FogPower);
}

void ZFog::ApplyFog() const {
    ShaderValues& globals = Graphics::Globals();
    // Intensity is multiplied in here, as it is not passed on its own.
    globals.SetColor("ZFogColor", ZFogColor * ZFogIntensity);
    globals.SetColor("ZFogLightColor", ZFogLightColor * ZFogLightIntensity);
    globals.SetFloat("ZFogPower", FogPower);
    globals.SetFloat("ZFogLightPower", ZFogLightPower);
    globals.SetFloat("ZFogStartDistance", FogStartDistance);
    globals.SetFloat("ZFogEndDistance", FogEndDistance);
    // Only the direction counts: (0, 0, 2) gives the same fog as (0, 0, 1).
    globals.SetVector("ZFogDirection", Normalized(FogDirection));
}
