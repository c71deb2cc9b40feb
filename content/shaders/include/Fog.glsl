// The coloured fog that lies below the play plane, and the hue that it gives a chapter.
uniform vec3 ZFogColor;
uniform vec3 ZFogLightColor;
uniform vec3 ZFogDirection;
uniform float ZFogStartDistance;
uniform float ZFogEndDistance;
uniform float ZFogPower;
uniform float ZFogLightPower;

// Close to pow(share, power) between 0 and 1, and far cheaper.
float Bend(float share, float power) {
    return share / max(mix(power * power, 1.0, share), 1e-4);
}

vec3 ChapterHue() {
    return ZFogLightColor / max(Brightest(ZFogLightColor), 1e-3);
}

vec3 FogColor() {
    return ZFogColor + ZFogLightColor * Bend(gl_FragCoord.y * _ScreenSize.w, ZFogLightPower);
}

float FogShare() {
    float thickness = max(ZFogEndDistance - ZFogStartDistance, 1e-3);
    return Bend(Saturate((dot(vWorld, ZFogDirection) - ZFogStartDistance) / thickness), ZFogPower);
}

vec3 Fogged(vec3 color) {
    return mix(color, FogColor(), FogShare());
}
