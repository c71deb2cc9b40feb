// The vertex stage that flattens a mesh onto the floor, along the sun's rays. What lies below the floor is cut off by
// the far plane, which the depth is bent to meet exactly at the floor; the shadow pass tests no depth. That spares the
// pixel stage a discard, which would keep a software renderer from skipping floor that is already dark, and it never
// rasterises the shadows of what is below.
#include "stages/Vertex.glsl"
#include "stages/Instance.glsl"

uniform vec4 _Shadow;  // the sideways travel per unit of height, the floor's z, and the strength

// Small enough that no caster rises out through the near plane, even in an orthographic view, where w is 1.
const float kDepthPerHeight = 1e-3;
// Keeps what rests on the floor from flickering at the cut.
const float kFloorTolerance = 1e-4;

void main() {
    vec3 world = (transform * vec4(position, 1.0)).xyz;
    float height = _Shadow.z - world.z;
    Emit(vec3(world.xy + _Shadow.xy * height, _Shadow.z), vec3(0.0), uv, vec4(_Shadow.w), vec4(height));
    gl_Position.z = gl_Position.w - kDepthPerHeight * (height + kFloorTolerance);
}
