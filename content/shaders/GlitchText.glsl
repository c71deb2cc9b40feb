// A text that forms out of coloured blocks as _TransValue rises. _Strength is how far, and which way, its rows are torn.
#include "include/Noise.glsl"

uniform float _TransValue;
uniform float _Strength;
uniform vec3 _GlitchColor;
uniform float _NoiseSize;        // rows of blocks
uniform float _NoiseSaturation;

vec4 Fragment() {
    vec2 block = floor(vExtra.xy * vec2(2.0, 1.0) * _NoiseSize);
    float chance = Noise(block);
    float unformed = 1.0 - _TransValue;
    // A tear of more than a few texels would reach into the next letter of the atlas.
    float tear = Noise(block.yy) * unformed * _Strength * 3.0 * _MainTexel.x;
    vec4 color = texture(_MainTex, vUv + vec2(tear, 0.0)) * vColor;
    vec3 tint = mix(vec3(0.4), fract(chance * vec3(13.0, 29.0, 47.0)) * 0.8, _NoiseSaturation) * _GlitchColor;
    color.rgb = mix(color.rgb, tint, Saturate(unformed * 2.0));
    color.a *= step(chance + 1e-3, _TransValue * 1.01);
    return color;
}
