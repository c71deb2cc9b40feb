// A segment of a health ring: dark once it is empty, and white while it is being hit.
uniform float _Hit;
uniform float _Empty;
uniform float HealthBarAlpha;

vec4 Fragment() {
    vec4 color = mix(vColor, vec4(vColor.rgb * 0.3, 0.5), _Empty);
    color = mix(color, vec4(2.5, 2.5, 2.5, 1.0), _Hit);
    return vec4(color.rgb, color.a * HealthBarAlpha);
}
