// A bubble of force: clear in the middle, bright at its outline, with bands that drift across it.
#include "include/Lighting.glsl"

uniform vec3 _RedColor;
uniform float _RedState;  // 1 turns it to _RedColor

vec4 Fragment() {
    float grazing = Grazing(normalize(vNormal));
    float band = abs(fract(vWorld.y * 3.0 - _RealTime * 0.8) * 2.0 - 1.0);
    float strength = 0.05 + 0.08 * band * band + 1.6 * grazing * grazing;
    return vec4(mix(vColor.rgb, _RedColor, _RedState) * (1.4 + vExtra.y), vColor.a * Saturate(strength));
}
