// Darkens what has nearer things on opposite sides of it, as a crease has.
#include "include/Effect.glsl"

const float kReach = 0.008;  // of the picture's height

float Hollow(float here, vec2 offset) {
    offset *= kReach * vec2(_ScreenSize.y * _ScreenSize.z, 1.0);
    float around = distance(WorldAt(vUv + offset), _CameraPosition) + distance(WorldAt(vUv - offset), _CameraPosition);
    float depth = here - around * 0.5;
    return Saturate(min(depth * 4.0, 2.0 - depth));
}

vec4 Fragment() {
    float here = distance(WorldAt(vUv), _CameraPosition);
    return vec4(vec3(1.0 - 0.25 * (Hollow(here, vec2(1.0, 1.0)) + Hollow(here, vec2(1.0, -1.0)))), 1.0);
}
