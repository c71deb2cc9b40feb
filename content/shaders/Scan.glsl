// An image effect: a bright ring at _Radius from _CenterPosition, with a glow trailing behind it.
#include "include/Effect.glsl"

uniform vec4 _CenterPosition;
uniform float _Radius;
uniform vec4 _Color;

vec4 Fragment() {
    vec3 picture = texture(_MainTex, vUv).rgb;
    float behind = _Radius - distance(WorldAt(vUv), _CenterPosition.xyz);
    float light = smoothstep(-0.15, 0.0, behind) * (0.8 * exp(-5.0 * max(behind, 0.0)) + 0.2 * exp(-0.6 * max(behind, 0.0)));
    return vec4(picture + _Color.rgb * light * (1.0 - smoothstep(14.0, 26.0, _Radius)), 1.0);
}
