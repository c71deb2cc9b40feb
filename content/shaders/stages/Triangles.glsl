// The vertex stage of loose triangles, which arrive in world space.
#include "stages/Vertex.glsl"

layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 extra;

void main() {
    Emit(position, vec3(0.0, 0.0, -1.0), uv, color, extra);
}
