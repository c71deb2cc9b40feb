// Polished glass: pale, with slanted glints that slide along it.
#include "include/Bevel.glsl"
#include "include/Fog.glsl"
#include "include/Ripple.glsl"

vec4 Fragment() {
    float along = (vWorld.x + vWorld.y * 0.6 + vWorld.z) * 0.55 - _RealTime * 0.25;
    float wave = abs(fract(along) - 0.5) * 2.0;
    float glint = smoothstep(0.7, 0.76, wave) + 0.5 * smoothstep(0.07, 0.03, abs(wave - 0.5));
    float shine = (0.4 + 0.16 * wave + 0.3 * glint) * (0.7 - 0.3 * vNormal.z) + Ripple() * 0.5;
    return vec4(Fogged(mix(vColor.rgb, ChapterHue(), 0.1) * mix(shine, 1.05, Bevel())), 1.0);
}
