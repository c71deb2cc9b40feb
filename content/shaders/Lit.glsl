// A lit solid with a highlight, a rim of light that lifts it off the dark floor, and bevels that may glow.
#include "include/Bevel.glsl"
#include "include/Fog.glsl"
#include "include/Lighting.glsl"

uniform float _Emission;
uniform float _Gloss;
uniform float _Rim;
uniform float _EdgeGlow;  // in the shape's own hue
uniform float _Body;      // how much of its colour the rest of the shape keeps
uniform float _Hit;       // at 1 it flashes white

vec4 Fragment() {
    vec3 normal = normalize(vNormal);
    vec3 hue = vColor.rgb / max(Brightest(vColor.rgb), 0.25);
    float grazing = Grazing(normal);

    vec3 color = vColor.rgb * (Light(normal) * _Body + _Emission + vExtra.y);
    color += Highlight(normal) * _Gloss;
    color += hue * (grazing * grazing * _Rim + Bevel() * _EdgeGlow);
    return vec4(Fogged(mix(color, vec3(1.6), _Hit)), vColor.a);
}
