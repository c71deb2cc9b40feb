// The vertex stage of meshes. vExtra.x is for include/Bevel.glsl, and vExtra.y is the renderer's emission.
#include "stages/Vertex.glsl"
#include "stages/Instance.glsl"

void main() {
    // Dividing by the squared scale keeps normals upright on a stretched shape.
    mat3 axes = mat3(transform);
    vec3 squaredScale = vec3(dot(axes[0], axes[0]), dot(axes[1], axes[1]), dot(axes[2], axes[2]));
    vec3 worldNormal = normalize(axes * (normal / max(squaredScale, 1e-8)));
    Emit((transform * vec4(position, 1.0)).xyz, worldNormal, uv, color, vec4(edge, emission, 0.0, 0.0));
}
