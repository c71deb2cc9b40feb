// What the engine tells every shader about the camera, the lights and the time.
uniform mat4 _ViewProjection;
uniform mat4 _InverseViewProjection;
uniform vec3 _CameraPosition;
uniform vec4 _ScreenSize;  // width and height in pixels, then their reciprocals
uniform float _GameTime;   // seconds
uniform float _RealTime;

uniform vec3 AmbientColor;
uniform vec3 _SunColor;
uniform vec3 _SunDirection;
uniform vec3 _PointLightColor;
uniform vec4 _PointLight;  // its position, and the reciprocal of its range

float Saturate(float value) {
    return clamp(value, 0.0, 1.0);
}

float Brightest(vec3 color) {
    return max(color.r, max(color.g, color.b));
}
