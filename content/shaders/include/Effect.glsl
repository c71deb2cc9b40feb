// For image effects: what the camera saw at a place in its picture.
uniform highp sampler2D _DepthTex;

// From 0 at the near plane to 1 at the far plane, which is also where nothing was drawn.
float DepthAt(vec2 uv) {
    return texture(_DepthTex, uv).r;
}

vec3 WorldAt(vec2 uv) {
    vec4 point = _InverseViewProjection * vec4(vec3(uv, DepthAt(uv)) * 2.0 - 1.0, 1.0);
    return point.xyz / point.w;
}
