// A shadow on the floor.
vec4 Fragment() {
    return vec4(0.0, 0.0, 0.0, vColor.a);
}
