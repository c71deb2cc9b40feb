// A dark solid that shows it is about to strike: it burns steadily with _EmissiveSwitch, and blinks with _Flicker.
#include "include/Bevel.glsl"
#include "include/Fog.glsl"
#include "include/Lighting.glsl"

uniform float _EmissiveSwitch;
uniform float _Flicker;

vec4 Fragment() {
    vec3 normal = normalize(vNormal);
    float alarm = max(_EmissiveSwitch, _Flicker * step(0.5, fract(_GameTime * 6.0)));
    vec3 color = vColor.rgb * (Light(normal) * 0.3 + Bevel() + alarm * 1.3) + Highlight(normal) * 0.15;
    return vec4(Fogged(color + alarm * vec3(0.2, 0.12, 0.02)), vColor.a);
}
