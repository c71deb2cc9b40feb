/*
 * Exchanges its numbers with the global shader values, once on enabling and again on disabling.
 * While enabled, the members hold the previous pattern, which the second swap puts back.
 */
#include "level/lighting/FloorPattern.h"

#include "engine/content/Fields.h"
#include "engine/render/Graphics.h"

using namespace engine;

void FloorPattern::Describe(Fields<FloorPattern>& fields) {
    fields.Add("axes", &FloorPattern::axes).Add("lines", &FloorPattern::lines);
}

void FloorPattern::SwapWithGlobals() {
    ShaderValues& globals = Graphics::Globals();
    globals.SetVector("FloorAxes", std::exchange(axes, globals.GetVector("FloorAxes")));
    globals.SetVector("FloorLines", std::exchange(lines, Vec3(globals.GetVector("FloorLines"))));
}
