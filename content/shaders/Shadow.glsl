// A shadow on the floor. vExtra is how high above the floor its caster is.
vec4 Fragment() {
    if (vExtra.x < 0.0) discard;
    return vec4(0.0, 0.0, 0.0, vColor.a);
}
