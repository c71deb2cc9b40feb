// A dark wall whose bevels glow in the chapter's hue, and flare where a ripple passes.
#include "include/Bevel.glsl"
#include "include/Fog.glsl"
#include "include/Lighting.glsl"
#include "include/Ripple.glsl"

uniform vec3 _BodyColor;
uniform float _EdgeGlow;
uniform float _ChapterShare;  // 0 takes the hue from the renderer's colour alone

vec4 Fragment() {
    vec3 hue = mix(vec3(1.0), ChapterHue(), _ChapterShare) * vColor.rgb;
    vec3 body = (_BodyColor + hue * 0.13) * Light(vNormal);
    // The edges' light spills a little way down the sides.
    float spill = Saturate(0.55 - vWorld.z * 0.55) * (1.0 - abs(vNormal.z));
    float edge = Bevel() * _EdgeGlow;
    float ripple = Ripple();
    float glow = spill * spill * 0.3 + edge * (1.0 + ripple) + ripple * 0.7 + vExtra.y;
    return vec4(Fogged(body + hue * glow + edge * 0.12), vColor.a);
}
