// A ball in the colour of its state, which a script sets for all shaders. The hotter it is, the more of it glows.
#include "include/Lighting.glsl"

uniform float BallState;
uniform vec3 BallStateColor;

vec4 Fragment() {
    return vec4(BallStateColor * mix(0.25 + 0.5 * Grazing(normalize(vNormal)), 0.7, BallState), 1.0);
}
