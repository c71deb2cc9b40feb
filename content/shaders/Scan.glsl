// An image effect: a bright front at _Radius from _CenterPosition. Ahead of it the level still lies dim; behind it, a
// wire grid flashes up on every surface and fades.
#include "include/Effect.glsl"

uniform vec4 _CenterPosition;
uniform float _Radius;
uniform vec4 _Color;

vec4 Fragment() {
    vec3 world = WorldAt(vUv);
    float behind = _Radius - distance(world, _CenterPosition.xyz);
    float isReached = Saturate(behind * 8.0 + 1.0);
    float front = Saturate(1.0 - behind * 1.6);
    float wake = Saturate(1.0 - behind * 0.22);
    vec2 toLine = abs(fract(world.xy * 2.0 + 0.5) - 0.5);
    float wire = Saturate(1.0 - min(toLine.x, toLine.y) * 14.0);

    float strength = 1.0 - smoothstep(16.0, 26.0, _Radius);
    float light = isReached * (0.85 * front * front + wake * wake * (0.12 + 0.5 * wire));
    float dimming = (1.0 - isReached) * 0.45 * Saturate(_Radius * 0.4);
    return vec4(texture(_MainTex, vUv).rgb * (1.0 - dimming * strength) + _Color.rgb * light * strength, 1.0);
}
