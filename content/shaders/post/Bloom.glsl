// Pass 0 keeps what is bright, pass 1 halves the picture, and pass 2 spreads a small picture over a larger one.
uniform float _ColorRange;
uniform float _Threshold;
uniform vec2 _TargetTexel;

// The bloom's own pictures hold colours up to this bright.
const float kRange = 2.0;

vec3 Around(vec2 reach) {
    return 0.25 * (texture(_MainTex, vUv - reach).rgb + texture(_MainTex, vUv + vec2(reach.x, -reach.y)).rgb +
                   texture(_MainTex, vUv + reach).rgb + texture(_MainTex, vUv + vec2(-reach.x, reach.y)).rgb);
}

#if PASS == 0
vec3 Bright(vec2 offset) {
    vec3 color = texture(_MainTex, vUv + offset * _TargetTexel).rgb * _ColorRange;
    float brightness = max(Brightest(color), 1e-3);
    return color * Saturate(1.5 * (brightness - _Threshold) / brightness);
}

vec4 Fragment() {
    vec3 sum = Bright(vec2(-0.25)) + Bright(vec2(0.25)) + Bright(vec2(-0.25, 0.25)) + Bright(vec2(0.25, -0.25));
    return vec4(sum * (0.25 / kRange), 1.0);
}
#elif PASS == 1
vec4 Fragment() {
    return vec4(Around(_MainTexel.xy), 1.0);
}
#else
vec4 Fragment() {
    return vec4(Around(_MainTexel.xy * 0.7), 0.68);
}
#endif
