// A number from 0 to 1 that is the same for the same seed.
float Noise(vec2 seed) {
    return fract(sin(dot(seed, vec2(12.9898, 78.233))) * 43758.5453);
}
