// A soft pool of light on a quad or a disc.
vec4 Fragment() {
    float share = Saturate(1.0 - 2.0 * distance(vUv, vec2(0.5)));
    return vec4(vColor.rgb * (1.0 + vExtra.y), vColor.a * share * share);
}
