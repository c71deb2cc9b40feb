// Pass 0 keeps what is bright, pass 1 halves the picture, and pass 2 spreads a small picture over a larger one.
#include "include/Bloom.glsl"

uniform float _ColorRange;
uniform float _Threshold;
uniform vec2 _TargetTexel;

vec3 Around(vec2 reach) {
    return 0.25 * (texture(_MainTex, vUv - reach).rgb + texture(_MainTex, vUv + vec2(reach.x, -reach.y)).rgb +
                   texture(_MainTex, vUv + reach).rgb + texture(_MainTex, vUv + vec2(-reach.x, reach.y)).rgb);
}

#if PASS == 0
vec3 Bright(vec2 offset) {
    vec3 color = texelFetch(_MainTex, ivec2((vUv + offset * _TargetTexel) * _MainTexel.zw), 0).rgb * _ColorRange;
    float brightness = max(Brightest(color), 1e-3);
    return color * (1.7 * Saturate(2.0 * (brightness - _Threshold) / brightness));
}

// The four reads lie on a turned square, so that no row or column of pixels slips between them.
vec4 Fragment() {
    const vec2 a = vec2(0.375, 0.125);
    const vec2 b = vec2(-0.125, 0.375);
    vec3 sum = Bright(a) + Bright(b) + Bright(-a) + Bright(-b);
    return vec4(sum * (0.25 / kBloomRange), 1.0);
}
#elif PASS == 1
vec4 Fragment() {
    return vec4(Around(_MainTexel.xy), 1.0);
}
#else
vec4 Fragment() {
    return vec4(Around(_MainTexel.xy * 0.7), 0.74);
}
#endif
