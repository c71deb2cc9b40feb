// The dark ground, with a faint pattern in the chapter's hue. The pattern is fixed in the world, so pieces join up.
#include "include/Bevel.glsl"
#include "include/Fog.glsl"
#include "include/Lighting.glsl"
#include "include/Ripple.glsl"

uniform vec3 _BodyColor;
uniform float _GridGlow;
uniform float _EdgeGlow;
// Three families of parallel lines. These two vectors cross the first two, a line for each unit; the third closes the
// triangle.
uniform vec4 FloorAxes;
// The share of each family's length that is drawn: a third of all three makes a honeycomb, and three quarters of two
// a herringbone.
uniform vec3 FloorLines;

vec4 Fragment() {
    vec3 hue = ChapterHue();
    vec2 pair = vec2(dot(vWorld.xy, FloorAxes.xy), dot(vWorld.xy, FloorAxes.zw));
    vec3 cells = vec3(pair, -pair.x - pair.y);
    vec3 pixelsAway = abs(fract(cells + 0.5) - 0.5) / fwidth(cells);
    vec3 along = FloorLines.z > 0.0 ? (cells - cells.yzx + 1.0) * (1.0 / 3.0) : (pair.x - pair.y + vec3(0.0, 2.0, 0.0)) * 0.25;
    vec3 isDrawn = step(1.0 - FloorLines, fract(along)) * sign(FloorLines);
    float grid = Saturate(Brightest((1.1 - pixelsAway) * isDrawn)) * Saturate(-vNormal.z);

    vec3 color = (_BodyColor + hue * (0.045 + grid * _GridGlow)) * Light(vNormal);
    color += hue * (Ripple() * (0.12 + grid) + Bevel() * _EdgeGlow);
    return vec4(Fogged(color * vColor.rgb), vColor.a);
}
