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
    vec2 cells = vWorld.xy / _CellSize;
    float grid = GridLines(cells) * Saturate(-vNormal.z);
    float checker = abs(floor(fract(cells.x * 0.5) * 2.0) - floor(fract(cells.y * 0.5) * 2.0));

    vec3 color = (_BodyColor * (1.0 + 0.1 * checker) + hue * (0.03 + grid * _GridGlow)) * Light(vNormal);
    color += hue * (Ripple() * (0.12 + grid) + Bevel() * _EdgeGlow);
    return vec4(Fogged(color * vColor.rgb * (1.0 + vExtra.y)), vColor.a);
}
