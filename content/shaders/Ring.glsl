// A gauge on a ring mesh, which fills clockwise from the top as _CutValue goes from 0 to 1.
uniform float _CutValue;
uniform float _TrackAlpha;  // of the part that is not filled

vec4 Fragment() {
    float along = 1.0 - vUv.x;
    float blur = max(fwidth(along), 1e-5);
    float filled = Saturate((_CutValue * (1.0 + blur) - along) / blur);
    float inside = Saturate(min(vUv.y, 1.0 - vUv.y) / max(fwidth(vUv.y), 1e-5) + 0.25);
    return vec4(vColor.rgb * (1.0 + vExtra.y), vColor.a * mix(_TrackAlpha, 1.0, filled) * inside);
}
