// The picture as it is.
vec4 Fragment() {
    return texture(_MainTex, vUv);
}
