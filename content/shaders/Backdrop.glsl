// The bottom of the fog, where a wide grid just shows through.
#include "include/Fog.glsl"
#include "include/Grid.glsl"

uniform float _CellSize;
uniform float _GridGlow;

vec4 Fragment() {
    return vec4(FogColor() * (1.0 + GridLines(vWorld.xy, _CellSize) * _GridGlow), 1.0);
}
