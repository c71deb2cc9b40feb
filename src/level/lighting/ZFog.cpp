#include "level/lighting/ZFog.h"

#include "engine/render/Graphics.h"

using namespace engine;

void ZFog::Apply() const {
    ShaderValues& globals = Graphics::Globals();
    globals.SetColor("ZFogColor", color);
    globals.SetColor("ZFogLightColor", lightColor);
    globals.SetFloat("ZFogPower", power);
    globals.SetFloat("ZFogLightPower", lightPower);
    globals.SetFloat("ZFogStartDistance", startDistance);
    globals.SetFloat("ZFogEndDistance", endDistance);
    globals.SetVector("ZFogDirection", Normalized(direction));
}
