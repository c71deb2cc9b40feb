// Finishes a camera's picture: smooths its edges, adds the bloom (in pass 1), and grades the colours.
#include "include/Bloom.glsl"

uniform float _ColorRange;
uniform sampler2D _BloomTex;
uniform float _BloomIntensity;
uniform vec3 _Tint;
uniform vec3 _Lift;
uniform float _Saturation;
uniform float _Vignette;

const vec3 kLuma = vec3(0.3, 0.55, 0.15);

// Blurs along an edge and not across it. Unfiltered reads cost a software renderer half as much as filtered ones.
vec4 Smoothed() {
    ivec2 here = ivec2(max(min(gl_FragCoord.xy, _MainTexel.zw - 1.5), 1.0));
    vec4 center = texelFetch(_MainTex, here, 0);
    vec3 left = texelFetchOffset(_MainTex, here, 0, ivec2(-1, 0)).rgb;
    vec3 right = texelFetchOffset(_MainTex, here, 0, ivec2(1, 0)).rgb;
    vec3 below = texelFetchOffset(_MainTex, here, 0, ivec2(0, -1)).rgb;
    vec3 above = texelFetchOffset(_MainTex, here, 0, ivec2(0, 1)).rgb;

    vec2 change = abs(vec2(dot(right - left, kLuma), dot(above - below, kLuma)));
    vec2 share = change.yx * (0.3 / (change.x + change.y + 0.01));
    vec3 color = center.rgb * (1.0 - 2.0 * (share.x + share.y)) + (left + right) * share.x + (below + above) * share.y;
    return vec4(color * _ColorRange, center.a);
}

vec4 Fragment() {
    vec4 scene = Smoothed();
    // What is too bright for the screen keeps its hue, so that orange never turns yellow, and only pales.
    float kept = 1.0 / max(Brightest(scene.rgb), 1.0);
    vec3 color = scene.rgb * kept + (1.0 - kept) * (1.0 - kept);
#if PASS == 1
    float room = Saturate(1.1 - Brightest(color));
    color += texture(_BloomTex, vUv).rgb * (kBloomRange * _BloomIntensity * room);
#endif
    vec2 fromCenter = vUv - 0.5;
    color = mix(vec3(dot(color, kLuma)), color, _Saturation) * _Tint + _Lift * scene.a;
    return vec4(color * (1.0 - 2.0 * _Vignette * dot(fromCenter, fromCenter)), scene.a);
}
