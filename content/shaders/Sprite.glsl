// The texture times the colour.
vec4 Fragment() {
    return texture(_MainTex, vUv) * vColor;
}
