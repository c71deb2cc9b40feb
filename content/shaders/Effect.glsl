// The shapes of particles, lines and trails. vExtra is the look, two numbers of its own, and how additive it is.

// ParticleLook and RibbonLook.
const int kDot = 0, kSpark = 1, kRing = 2, kDisc = 3, kSquare = 4, kShard = 5, kStar = 6, kSmoke = 7;
const int kSolid = 10, kSoft = 11, kBeam = 12, kDashed = 13, kDotted = 14, kArrows = 15;

// Each shape answers with its coverage, and with how white-hot it is there.

// 1 inside an edge that lies at `depth` 0, smoothed over a pixel.
float Inside(float depth, float pixel) {
    return clamp(depth / pixel, 0.0, 1.0);
}

// Falls from 1 in the middle to 0 at a radius of 1.
float Falloff(vec2 p) {
    float rest = max(1.0 - dot(p, p), 0.0);
    return rest * rest;
}

// p runs from -1 to 1 across the quad.
vec2 ParticleShape(int look, vec2 p, float pixel, float thickness, float seed) {
    float radius = length(p);
    float soft = Falloff(p);
    if (look == kDot) return vec2(soft * soft, 0.0);
    if (look == kSpark) return vec2(soft * (0.75 + 0.5 * p.y), 0.6 * soft * soft);
    if (look == kRing) {
        // A crisp front with a wake behind it.
        float wake = clamp(1.0 - (1.0 - radius) / max(thickness, 2.0 * pixel), 0.0, 1.0);
        return vec2(wake * wake * Inside(1.0 - radius, pixel), 0.0);
    }
    if (look == kDisc) return vec2(Inside(1.0 - radius, pixel), 0.0);
    if (look == kSquare) return vec2(Inside(1.0 - max(abs(p.x), abs(p.y)), pixel), 0.0);
    if (look == kShard) {
        float flank = (1.0 - p.y) * (0.2 + 0.25 * seed) - abs(p.x);
        return vec2(Inside(min(flank, p.y + 0.6 + 0.4 * p.x), pixel), p.x > 0.0 ? 0.25 : 0.0);
    }
    if (look == kStar) {
        float rays = max(1.0 - sqrt(abs(p.x)) - sqrt(abs(p.y)), 0.0);
        return vec2(min(3.0 * rays + 0.35 * soft * soft, 1.0), min(1.5 * rays, 1.0));
    }
    // Smoke: three overlapping puffs.
    vec2 lobe = vec2(0.2 + 0.15 * seed, 0.15);
    float puffs = Falloff((p - lobe) * 1.65) + Falloff((p + lobe.yx) * 1.7) + Falloff((p - vec2(-0.25, 0.2)) * 1.6);
    return vec2(min(0.7 * puffs, 1.0), 0.0);
}

// p is in half widths: y across the band, and x into a cap or along the pattern.
vec2 RibbonShape(int look, vec2 p, float pixel, float period) {
    if (look == kSolid) return vec2(Inside(1.0 - length(p), pixel), 0.0);
    if (look == kSoft) return vec2(Falloff(p), 0.0);
    if (look == kBeam) {
        float core = Inside(0.22 - length(p), max(pixel, 0.16));
        float halo = Falloff(p);
        return vec2(max(halo * halo, core), core * 0.7);
    }
    float along = mod(p.x, period) - 0.5 * period;
    if (look == kDashed) along = max(abs(along) - max(0.3 * period - 1.0, 0.0), 0.0);
    if (look != kArrows) return vec2(Inside(1.0 - length(vec2(along, p.y)), pixel), 0.0);
    return vec2(Inside(min(0.4 - abs(along - 0.4 + 0.8 * abs(p.y)), 1.0 - abs(p.y)), pixel), 0.0);
}

vec4 Fragment() {
    int look = int(vExtra.x + 0.5);
    float unit = look < kSolid ? 1.0 : max(vExtra.y, 1e-5);
    vec2 p = vUv / unit;
    float pixel = max(length(vec2(dFdx(vUv.y), dFdy(vUv.y))) / unit, 1e-4);
    vec2 shape = look < kSolid ? ParticleShape(look, p, pixel, vExtra.y, vExtra.z)
                               : RibbonShape(look, p, pixel, vExtra.z / unit);
    vec3 color = mix(vColor.rgb, vec3(max(vColor.r, max(vColor.g, vColor.b))), shape.y);
    float alpha = shape.x * vColor.a;
    return vec4(color * alpha, alpha * (1.0 - vExtra.w));
}
