// The dark ground, with a faint grid in the chapter's hue. The grid is fixed in the world, so pieces join up.
#include "include/Bevel.glsl"
#include "include/Fog.glsl"
#include "include/Grid.glsl"
#include "include/Lighting.glsl"
#include "include/Ripple.glsl"

uniform vec3 _BodyColor;
uniform float _CellSize;
uniform float _GridGlow;
uniform float _EdgeGlow;

vec4 Fragment() {
    vec3 hue = ChapterHue();
    float grid = GridLines(vWorld.xy, _CellSize) * Saturate(-vNormal.z);

    vec3 color = (_BodyColor + hue * (0.03 + grid * _GridGlow)) * Light(vNormal);
    color += hue * (Ripple() * (0.12 + grid) + Bevel() * _EdgeGlow);
    return vec4(Fogged(color * vColor.rgb), vColor.a);
}
