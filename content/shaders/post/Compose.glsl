// Finishes a camera's picture: smooths its edges, adds the bloom (in pass 1), and grades the colours.
uniform float _ColorRange;
uniform sampler2D _BloomTex;
uniform float _BloomIntensity;
uniform vec3 _Tint;
uniform vec3 _Lift;
uniform float _Saturation;
uniform float _Vignette;

const vec3 kLuma = vec3(0.3, 0.55, 0.15);
const float kBloomRange = 2.0;

vec4 Scene(vec2 pixels) {
    vec4 color = texture(_MainTex, vUv + pixels * _MainTexel.xy);
    return vec4(color.rgb * _ColorRange, color.a);
}

float Luma(vec2 pixels) {
    return dot(Scene(pixels).rgb, kLuma);
}

// Blurs along an edge and never across it.
vec4 Smoothed() {
    float rising = Luma(vec2(0.5, 0.5)) - Luma(vec2(-0.5, -0.5));
    float falling = Luma(vec2(0.5, -0.5)) - Luma(vec2(-0.5, 0.5));
    vec2 along = vec2(falling - rising, falling + rising);
    along *= 0.9 / (max(abs(along.x), abs(along.y)) + 0.06);
    return 0.5 * (Scene(along) + Scene(-along));
}

vec4 Fragment() {
    vec4 scene = Smoothed();
    vec3 color = scene.rgb;
#if PASS == 1
    color += texture(_BloomTex, vUv).rgb * (kBloomRange * _BloomIntensity);
#endif
    // What is too bright for the screen pales, as on film.
    color += dot(max(color - 1.0, 0.0), kLuma) * 0.3;

    vec2 fromCenter = vUv - 0.5;
    color = mix(vec3(dot(color, kLuma)), color, _Saturation) * _Tint + _Lift * scene.a;
    return vec4(color * (1.0 - 2.0 * _Vignette * dot(fromCenter, fromCenter)), scene.a);
}
