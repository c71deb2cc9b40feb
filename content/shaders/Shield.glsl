// A bubble of force: clear in the middle, bright at its outline, with bands that drift across it.
#include "include/Lighting.glsl"

uniform vec3 _RedColor;
uniform float _RedState;  // 1 turns it to _RedColor

vec4 Fragment() {
    float grazing = Grazing(normalize(vNormal));
    float band = abs(fract(vWorld.y * 3.0 - _RealTime * 0.8) * 2.0 - 1.0);
    float strength = (0.04 + 0.07 * band * band + 2.2 * grazing * grazing * grazing) * Saturate(4.0 * (0.92 - grazing));
    return vec4(mix(vColor.rgb, _RedColor, _RedState) * (1.4 + vExtra.y), vColor.a * Saturate(strength));
}
