// What every vertex stage hands to the fragment stage.
#include "include/View.glsl"

uniform vec4 _Color;
uniform vec3 ZFogDirection;
uniform float ZFogStartDistance;
uniform float ZFogEndDistance;
uniform vec3 ZFogLightColor;

out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec4 vExtra;
// For include/Fog.glsl: worked out here to spare every pixel the divisions.
out float vFogDepth;
flat out vec3 vChapterHue;

void Emit(vec3 world, vec3 normal, vec2 uv, vec4 color, vec4 extra) {
    vWorld = world;
    vNormal = normal;
    vUv = uv;
    vColor = color * _Color;
    vExtra = extra;
    vFogDepth = (dot(world, ZFogDirection) - ZFogStartDistance) / max(ZFogEndDistance - ZFogStartDistance, 1e-3);
    // As strong as the hue gets without outshining the player, which a pale one would.
    float fogLuma = dot(ZFogLightColor, vec3(0.3, 0.55, 0.15));
    vChapterHue = ZFogLightColor / max(max(Brightest(ZFogLightColor), fogLuma * 2.1), 1e-3);
    gl_Position = _ViewProjection * vec4(world, 1.0);
}
