// An image effect: tears the picture into shifted bands, splits its colours and rules it with scan lines, as much as
// _TransValue says.
#include "include/Noise.glsl"

uniform float _TransValue;

vec4 Fragment() {
    float moment = mod(floor(_RealTime * 18.0), 64.0);
    float band = floor(vUv.y * (10.0 + 40.0 * Noise(vec2(floor(vUv.y * 6.0), moment))));
    float chance = Noise(vec2(band, moment));
    float tear = step(0.6, chance) * (fract(chance * 37.0) - 0.5) * _TransValue;
    vec2 uv = vUv + vec2(tear * 0.2, 0.0);
    vec2 split = vec2(0.008 * _TransValue + tear * 0.04, 0.0);
    vec3 color = vec3(texture(_MainTex, uv + split).r, texture(_MainTex, uv).g, texture(_MainTex, uv - split).b);
    float scanLine = step(0.5, fract(vUv.y * 160.0));
    return vec4(color * (1.0 - 0.2 * scanLine * _TransValue) + vec3(0.05, 0.25, 0.35) * abs(tear), 1.0);
}
