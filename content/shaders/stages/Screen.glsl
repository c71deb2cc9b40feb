// The vertex stage of image effects: one triangle that covers the picture.
#include "stages/Vertex.glsl"

void main() {
    vec2 uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    Emit(vec3(0.0), vec3(0.0, 0.0, -1.0), uv, vec4(1.0), vec4(0.0));
    gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
}
