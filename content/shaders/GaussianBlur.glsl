// An image effect: one direction of a blur, vertical in pass 0 and horizontal in pass 1.
uniform float _BlurSize;  // pixels between two samples

vec4 Fragment() {
    vec2 stride = (PASS == 0 ? vec2(0.0, _MainTexel.y) : vec2(_MainTexel.x, 0.0)) * _BlurSize;
    return 0.375 * texture(_MainTex, vUv) + 0.25 * (texture(_MainTex, vUv + stride) + texture(_MainTex, vUv - stride)) +
           0.0625 * (texture(_MainTex, vUv + 2.0 * stride) + texture(_MainTex, vUv - 2.0 * stride));
}
