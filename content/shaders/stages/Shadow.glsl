// The vertex stage that flattens a mesh onto the floor, along the sun's rays. What lies below the floor is cut off.
#include "stages/Vertex.glsl"
#include "stages/Instance.glsl"

uniform vec4 _Shadow;  // the sideways travel per unit of height, the floor's z, and the strength

void main() {
    vec3 world = (transform * vec4(position, 1.0)).xyz;
    float height = _Shadow.z - world.z;
    Emit(vec3(world.xy + _Shadow.xy * height, _Shadow.z), vec3(0.0), uv, vec4(_Shadow.w), vec4(height));
}
