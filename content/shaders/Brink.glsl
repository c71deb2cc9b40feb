// The open edge of a floor: warning stripes on top, and a cliff whose strata fade into the fog.
#include "include/Fog.glsl"

uniform vec3 _BodyColor;

vec4 Fragment() {
    float slant = (vWorld.x + vWorld.y * 0.42) * 2.0;  // parallel to no edge that levels are likely to have
    float stripe = Saturate((abs(fract(slant) - 0.5) - 0.25) / fwidth(slant) + 0.5);
    float below = vWorld.z - 0.5;
    float cliff = 0.42 * exp(-1.5 * below) * (0.75 + 0.25 * step(0.2, fract(below * 2.0)));
    float glow = mix(cliff, 0.3 + 0.6 * stripe, step(0.5, -vNormal.z));
    return vec4(Fogged(_BodyColor + (ChapterHue() * 0.85 + 0.15) * glow), 1.0);
}
