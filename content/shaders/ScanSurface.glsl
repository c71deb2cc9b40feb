// A dark surface over which a ring of light passes, _Radius away from _CenterPosition.
#include "include/Bevel.glsl"
#include "include/Fog.glsl"
#include "include/Lighting.glsl"

uniform vec4 _CenterPosition;
uniform float _Radius;

vec4 Fragment() {
    float behind = _Radius - distance(vWorld, _CenterPosition.xyz);
    float wake = step(0.0, behind) * Saturate(1.0 - behind * 0.3);
    return vec4(Fogged(vColor.rgb * (0.22 * Light(vNormal) + 0.8 * Bevel() + 1.4 * wake * wake * wake)), 1.0);
}
