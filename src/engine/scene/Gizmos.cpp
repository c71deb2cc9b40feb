/*
 * Gathers the lines that components draw through OnDrawGizmos, and breaks circles and boxes down
 * into segments.
 */
#include "engine/scene/Gizmos.h"

#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"

namespace engine {

Gizmos Gizmos::Collect() {
    Gizmos gizmos;
    for (const Ref<Component>& component : Scene::FindComponents<Component>()) {
        // A colour set by one component must not carry over to the next.
        gizmos.SetColor(kWhite);
        Guarded("a gizmo", [&] { component->OnDrawGizmos(gizmos); });
    }
    return gizmos;
}

void Gizmos::Circle(Vec3 center, float radius, float sides) {
    // With 2.5 sides the corners lie at 0, 144, 288 and, clamped, 360 degrees, so the last side is
    // shorter and the circle closes.
    const auto corner = [&](int index) {
        return center + ToVec3(Rotated({radius, 0.0f}, 360.0f * Clamp01(static_cast<float>(index) / sides)));
    };
    for (int side = 0; side < CeilToInt(sides); ++side) Line(corner(side), corner(side + 1));
}

void Gizmos::Box(Vec3 center, Vec2 size) {
    const Vec3 right(size.x / 2.0f, 0.0f, 0.0f);
    const Vec3 up(0.0f, size.y / 2.0f, 0.0f);
    for (const float side : {-1.0f, 1.0f}) {
        Line(center + up * side - right, center + up * side + right);
        Line(center + right * side - up, center + right * side + up);
    }
}

}  // namespace engine
