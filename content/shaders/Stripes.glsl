// Slanted bands that creep across the floor, fixed in the world so that patches join up.
#include "include/Fog.glsl"

uniform float _Dim;     // the brightness between the bands
uniform float _Bright;  // and on them

vec4 Fragment() {
    float along = (vWorld.x + vWorld.y) * 1.2 - _GameTime * 0.5;
    float band = Saturate((abs(fract(along) - 0.5) - 0.25) / fwidth(along) + 0.5);
    return vec4(Fogged(vColor.rgb * mix(_Dim, _Bright, band)), vColor.a);
}
