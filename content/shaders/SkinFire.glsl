// The flames around a burning ball, on a sphere a little larger than it.
#include "include/Fire.glsl"
#include "include/Lighting.glsl"

vec4 Fragment() {
    float reach = 1.0 - Grazing(normalize(vNormal));
    float flame = smoothstep(0.0, 0.2, reach - 0.15 - 0.55 * Flames());
    return vec4(kFireColor * 1.6, flame * (1.15 - reach * reach) * FireMode);
}
