// Towers in the fog: dark sides, and tops that catch the chapter's hue. They cover much of the screen, so no lights.
#include "include/Bevel.glsl"
#include "include/Fog.glsl"

uniform vec3 _BodyColor;
uniform float _EdgeGlow;

vec4 Fragment() {
    float top = Saturate(-vNormal.z);
    vec3 color = _BodyColor * (0.5 + top) + ChapterHue() * (0.07 + top * 0.22 + Bevel() * _EdgeGlow + vExtra.y);
    return vec4(Fogged(color * vColor.rgb), 1.0);
}
