/*
 * Measures the world-space box around all floor outlines and edge colliders, centres its object on
 * it and sizes the FollowLimits by what exceeds the view.
 */
#include "level/layout/LevelFrame.h"

#include <limits>

#include "engine/animation/FollowRig.h"
#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "level/layout/Floor.h"

using namespace engine;

void LevelFrame::Describe(Fields<LevelFrame>& fields) {
    fields.Add("view", &LevelFrame::view).Add("sway", &LevelFrame::sway);
}

void LevelFrame::OnCreate() {
    // The box starts inside out, so the first point sets both corners. If no point comes, low
    // stays above high, which the test below detects.
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high = -low;
    const auto include = [&](const Object& piece, const std::vector<Vec2>& points) {
        for (const Vec2 point : points) {
            const Vec2 corner = ToVec2(piece.ToWorld(ToVec3(point)));
            low = glm::min(low, corner);
            high = glm::max(high, corner);
        }
    };
    for (const Ref<Floor>& floor : Scene::FindComponents<Floor>()) include(floor->Owner(), floor->Outline());
    for (const Ref<EdgeCollider>& wall : Scene::FindComponents<EdgeCollider>()) include(wall->Owner(), wall->Points());

    const Ref<FollowLimits> limits = GetComponent<FollowLimits>();
    if (low.x > high.x) {
        limits->RemoveNow();
        return;
    }
    Owner().SetPosition2D((low + high) / 2.0f);
    // For a room of 20 by 12, a view of 14 by 16 and a sway of 1 by 1, the difference is 6 by -4
    // and the size becomes 6 by 1.
    limits->SetSize(glm::max(high - low - view, sway));
}
