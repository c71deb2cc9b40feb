// The plain colour, which emission brightens.
#include "include/Fog.glsl"

vec4 Fragment() {
    return vec4(Fogged(vColor.rgb * (1.0 + vExtra.y)), vColor.a);
}
