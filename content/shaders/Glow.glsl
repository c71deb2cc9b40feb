// A body of light: brighter than white, and hottest where it faces the camera.
#include "include/Fog.glsl"
#include "include/Lighting.glsl"

uniform float _Emission;
uniform float _Core;  // how white the middle gets

vec4 Fragment() {
    float facing = 1.0 - Grazing(normalize(vNormal));
    float core = facing * facing;
    vec3 color = vColor.rgb * (_Emission + vExtra.y) * (0.7 + 0.3 * core);
    return vec4(Fogged(color + core * core * _Core * Brightest(vColor.rgb)), vColor.a);
}
