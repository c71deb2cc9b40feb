/*
 * Drives the ripple through global shader values: Hit places and restarts it, OnFrame widens it
 * along the curve, and OnDisable ends it.
 */
#include "level/lighting/WallGlow.h"

#include "engine/content/Fields.h"
#include "engine/render/Graphics.h"

using namespace engine;

void WallGlow::Describe(Fields<WallGlow>& fields) {
    fields.Add("wallHitMinRadius", &WallGlow::wallHitMinRadius)
        .Add("wallHitMaxRadius", &WallGlow::wallHitMaxRadius)
        .Add("hitTime", &WallGlow::hitTime)
        .Add("hitCurve", &WallGlow::hitCurve);
}

void WallGlow::Hit(Vec3 pos) {
    Graphics::Globals().SetVector("WallGlowCenter", pos);
    hitTimer = 0.0f;
    Show(0.0f);
}

void WallGlow::OnFrame() {
    // Also keeps a hitTime of zero from reaching the division below.
    if (!hitTimer || *hitTimer >= hitTime) return;
    hitTimer = MoveTowards(*hitTimer, hitTime, Time::Delta());
    Show(hitCurve.Evaluate(*hitTimer / hitTime));
}

// Or the next scene would keep a frozen ripple.
void WallGlow::OnDisable() {
    if (std::exchange(hitTimer, std::nullopt)) Show(1.0f);
}

void WallGlow::Show(float hit) const {
    // Unclamped, so a curve may overshoot: 1.1 with radii 0.5 and 3 gives 3.25.
    Graphics::Globals().SetFloat("WallGlowRadius", LerpUnclamped(wallHitMinRadius, wallHitMaxRadius, hit));
    Graphics::Globals().SetFloat("WallGlowAlpha", 1.0f - hit);
}
