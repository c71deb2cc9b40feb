/*
 * Turns each collected gizmo segment into a thin quad measured in screen pixels and adds it to the
 * draw list in world space. Run flips the flag that Draw reads, so nothing is collected while it
 * is off.
 */
#include "engine/render/GizmoOverlay.h"

#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Gizmos.h"

namespace engine {

namespace {

constexpr float kHalfWidth = 0.9f;  // pixels
constexpr int kOverEverything = 1'000'000;

}  // namespace

void GizmoOverlay::Run(Phase phase) {
    if (phase == Phase::Input && Input::WasKeyPressed(Key::F3)) _isShown = !_isShown;
}

void GizmoOverlay::Draw(DrawList& list) const {
    if (!_isShown) return;
    const Camera& camera = list.GetCamera();
    const Gizmos gizmos = Gizmos::Collect();
    for (const Gizmos::Segment& line : gizmos.Segments()) {
        const Vec3 from = camera.WorldToScreen(line.from);
        const Vec3 to = camera.WorldToScreen(line.to);
        const Vec3 side = Normalized(Vec3(from.y - to.y, to.x - from.x, 0.0f)) * kHalfWidth;
        const auto corner = [&](Vec3 pixel) { return Vertex{camera.ScreenToWorld(pixel), {}, line.color}; };
        // The corners go around the quad, as AddQuads expects.
        const Vertex quad[] = {corner(from - side), corner(to - side), corner(to + side), corner(from + side)};
        list.AddQuads({.order = kOverEverything}, quad);
    }
}

}  // namespace engine
