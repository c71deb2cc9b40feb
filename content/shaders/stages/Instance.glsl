// The inputs of a mesh's vertex, and of the instance that it belongs to.
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in float edge;
layout(location = 4) in mat4 transform;
layout(location = 8) in vec4 color;
layout(location = 9) in float emission;
