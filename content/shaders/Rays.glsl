// Spokes of light that fade from the middle of a quad to its edge.
const float kSpokes = 12.0;

vec4 Fragment() {
    vec2 offset = vUv * 2.0 - 1.0;
    float share = Saturate(1.0 - length(offset));
    float spoke = smoothstep(-0.2, 0.4, sin(atan(offset.y, offset.x) * kSpokes));
    return vec4(vColor.rgb, vColor.a * share * (spoke * 0.7 + share * share));
}
