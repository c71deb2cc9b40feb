// Ambient light, the sun and the point light.

vec3 ToCamera() {
    return normalize(_CameraPosition - vWorld);
}

// 0 where a surface faces the camera, 1 at its outline.
float Grazing(vec3 normal) {
    return 1.0 - Saturate(abs(dot(normal, ToCamera())));
}

// Softly wrapped around the shape, so that a low light still reaches the floor.
vec3 PointLight(vec3 normal) {
    vec3 toLight = (_PointLight.xyz - vWorld) * _PointLight.w;
    float squaredDistance = dot(toLight, toLight);
    float reach = Saturate(1.0 - squaredDistance);
    float facing = Saturate(dot(normal, toLight) * inversesqrt(squaredDistance + 1e-4) * 0.6 + 0.4);
    return _PointLightColor * (reach * reach * facing);
}

vec3 Light(vec3 normal) {
    return AmbientColor + _SunColor * Saturate(-dot(normal, _SunDirection)) + PointLight(normal);
}

vec3 Highlight(vec3 normal) {
    float glint = Saturate(dot(normal, normalize(ToCamera() - _SunDirection)) * 12.0 - 11.0);
    return _SunColor * (glint * glint * glint);
}
