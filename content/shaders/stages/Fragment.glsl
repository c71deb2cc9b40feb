// Comes before every shader, which only has to define Fragment.
precision highp float;
precision highp int;
#include "include/View.glsl"

in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;  // the renderer's or the vertex's colour, times the material's _Color
in vec4 vExtra;

uniform sampler2D _MainTex;
uniform vec4 _MainTexel;     // the size of one of its pixels in uv, then its size in pixels
uniform float _OutputScale;  // an HDR picture stores its colours scaled down

out vec4 pixel;

vec4 Fragment();

void main() {
    vec4 color = Fragment();
    pixel = vec4(color.rgb * _OutputScale, color.a);
}
