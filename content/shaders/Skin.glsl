// A ball's skin: glossy, lit from within so that no level can dim it, and white-hot while the ball burns.
#include "include/Fire.glsl"
#include "include/Fog.glsl"
#include "include/Lighting.glsl"

vec4 Fragment() {
    vec3 normal = normalize(vNormal);
    float grazing = Grazing(normal);
    vec3 hue = vColor.rgb / max(Brightest(vColor.rgb), 0.25);

    // A light of its own, over the viewer's left shoulder, makes it look the same in the store as in a level.
    vec3 toLight = normalize(ToCamera() + vec3(-0.55, 0.6, -0.3));
    float lit = Saturate(dot(normal, toLight));
    float glint = smoothstep(0.965, 0.995, dot(normal, normalize(ToCamera() + toLight)));

    vec3 color = vColor.rgb * (0.42 + 0.7 * lit * lit) * (1.0 + vExtra.y);
    color += hue * grazing * grazing * grazing * 0.7 + glint * 0.45;
    color += kFireColor * Flames() * FireMode * 0.6;
    return vec4(Fogged(color), 1.0);
}
