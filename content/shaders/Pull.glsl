// Waves that run to the left of a quad and grow stronger there.
vec4 Fragment() {
    float across = abs(vUv.y * 2.0 - 1.0);
    float wave = fract((vUv.x - across * 0.12) * 5.0 + _GameTime * 1.2);
    float crest = smoothstep(0.0, 0.06, wave) * pow(1.0 - wave, 3.0);
    return vec4(vColor.rgb, (0.15 + crest) * mix(1.0, 0.35, vUv.x) * smoothstep(1.0, 0.9, across));
}
