// The ring of light that spreads over walls and floor from a hit.
uniform vec3 WallGlowCenter;
uniform float WallGlowRadius;
uniform float WallGlowAlpha;

// Brightest at its front, with a tail towards the centre.
float Ripple() {
    float behind = WallGlowRadius - distance(vWorld.xy, WallGlowCenter.xy);
    float ring = Saturate(min(behind * 6.0 + 1.0, 1.0 - behind * 0.7));
    return ring * ring * WallGlowAlpha;
}
