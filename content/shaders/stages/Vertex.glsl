// What every vertex stage hands to the fragment stage.
#include "include/View.glsl"

uniform vec4 _Color;

out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec4 vExtra;

void Emit(vec3 world, vec3 normal, vec2 uv, vec4 color, vec4 extra) {
    vWorld = world;
    vNormal = normal;
    vUv = uv;
    vColor = color * _Color;
    vExtra = extra;
    gl_Position = _ViewProjection * vec4(world, 1.0);
}
