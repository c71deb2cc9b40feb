// The coloured fog that lies below the play plane, and the hue that it gives a chapter.
uniform vec3 ZFogColor;
uniform vec3 ZFogLightColor;
uniform float ZFogPower;
uniform float ZFogLightPower;

in float vFogDepth;  // 0 where the fog starts, 1 where it hides everything
flat in vec3 vChapterHue;

// Close to pow(share, power) between 0 and 1, and far cheaper.
float Bend(float share, float power) {
    return share / max(mix(power * power, 1.0, share), 1e-4);
}

vec3 ChapterHue() {
    return vChapterHue;
}

vec3 FogColor() {
    return ZFogColor + ZFogLightColor * Bend(gl_FragCoord.y * _ScreenSize.w, ZFogLightPower);
}

vec3 Fogged(vec3 color) {
    return mix(color, FogColor(), Bend(Saturate(vFogDepth), ZFogPower));
}
