// A countdown's figure, cut into bands that close as _TransValue rises and open as it falls. With _Strength 1 the
// change sweeps down the figure, and with -1 up.
uniform float _TransValue;
uniform float _Strength;

vec4 Fragment() {
    float lag = 0.5 + (vExtra.y - 0.5) * -_Strength;
    float formed = clamp(_TransValue * 3.0 - lag * 0.6, 0.0, 1.0);
    float band = abs(fract(vExtra.y * 22.0) * 2.0 - 1.0);
    vec4 color = texture(_MainTex, vUv) * vColor;
    color.rgb = mix(vec3(0.18, 0.85, 0.96), color.rgb, formed * formed);
    color.a *= smoothstep(band, band + 0.25, formed * 1.25);
    return color;
}
