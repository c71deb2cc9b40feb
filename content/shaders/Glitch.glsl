// An image effect: tears the picture into shifted bands and splits its colours, as much as _TransValue says.
uniform float _TransValue;

float Noise(vec2 seed) {
    return fract(sin(dot(seed, vec2(12.9898, 78.233))) * 43758.5453);
}

vec4 Fragment() {
    float moment = floor(_TransValue * 12.0);
    float band = floor(vUv.y * (10.0 + 30.0 * Noise(vec2(floor(vUv.y * 6.0), moment))));
    float tear = step(0.6, Noise(vec2(band, moment))) * (Noise(vec2(moment, band)) - 0.5);
    vec2 uv = vUv + vec2(tear * 0.2 * _TransValue, 0.0);
    vec2 split = vec2(0.012 * _TransValue, 0.0);
    return vec4(texture(_MainTex, uv + split).r, texture(_MainTex, uv).g, texture(_MainTex, uv - split).b, 1.0);
}
