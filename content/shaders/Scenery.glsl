// Towers in the fog: dark sides with bands of light, and tops that catch the chapter's hue. They cover much of the
// screen, so no lights.
#include "include/Bevel.glsl"
#include "include/Fog.glsl"

uniform vec3 _BodyColor;
uniform float _EdgeGlow;
uniform float _Lamp;  // makes the whole shape a light that swells and fades

vec4 Fragment() {
    float top = Saturate(-vNormal.z);
    float facet = Saturate(vNormal.y * 0.6 - vNormal.x * 0.8);
    float band = step(0.86, fract(vWorld.z * 0.8)) * step(top, 0.1);
    float swell = abs(fract(_RealTime * 0.22 + vWorld.y * 0.04 + vWorld.x * 0.07) * 2.0 - 1.0);
    float light = 0.03 + top * 0.14 + facet * (0.14 + top * 1.3) + band * 0.22 + Bevel() * _EdgeGlow + _Lamp * (0.35 + swell);
    vec3 color = _BodyColor * (0.5 + top) + ChapterHue() * (light + vExtra.y);
    return vec4(Fogged(color * vColor.rgb), 1.0);
}
