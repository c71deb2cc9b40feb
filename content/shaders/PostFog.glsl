// An image effect: things fade into a colour as they lie further from the camera.
#include "include/Effect.glsl"

uniform vec4 _FogColor;  // its alpha is the most that it covers
uniform vec2 _FogRange;  // the distances at which it begins and is thickest

vec4 Fragment() {
    float share = smoothstep(_FogRange.x, _FogRange.y, distance(WorldAt(vUv), _CameraPosition));
    return vec4(mix(texture(_MainTex, vUv).rgb, _FogColor.rgb, share * _FogColor.a), 1.0);
}
