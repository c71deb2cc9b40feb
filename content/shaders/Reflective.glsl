// A polished floor, which shows what a PlanarRealtimeReflection beside it has drawn.
#include "include/Fog.glsl"
#include "include/Grid.glsl"
#include "include/Lighting.glsl"
#include "include/Ripple.glsl"

uniform sampler2D _ReflectionTex;
uniform mat4 _ProjMatrix;
uniform float _Polish;

vec4 Fragment() {
    vec3 reflection = textureProj(_ReflectionTex, _ProjMatrix * vec4(vWorld, 1.0)).rgb;
    vec3 lines = ChapterHue() * GridLines(vWorld.xy, 2.0) * (0.15 + Ripple());
    return vec4(Fogged(vColor.rgb * Light(vNormal) + lines + reflection * _Polish), 1.0);
}
