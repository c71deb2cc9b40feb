// The ball burns while a cannon has it in flight. Its fire is blue: hot colours belong to what kills the player.
uniform float FireMode;

const vec3 kFireColor = vec3(0.25, 0.65, 1.0);

// Tongues that lick over a rounded shape, from 0 to 1.
float Flames() {
    vec3 p = normalize(vNormal) * 7.0;
    float time = _RealTime * 11.0;
    return 0.5 + 0.5 * sin(p.x + 1.5 * sin(p.y + time)) * sin(p.y - 0.8 * time + 1.5 * sin(p.z + p.x));
}
