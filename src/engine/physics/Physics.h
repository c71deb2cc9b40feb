#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"

namespace engine {

// Where a ray or a swept circle meets a collider.
struct RayHit {
    Ref<Collider> collider;
    Ref<Object> object;  // the collider's
    Vec2 point{};        // on the collider's surface
    Vec2 normal{};       // of that surface, unit length
    float distance = 0.0f;
};

// Whether a query sees trigger colliders.
enum class Triggers { Include, Ignore };

// Questions about the colliders in the play plane. They see whatever game code has moved, made or switched on up
// to this moment. Lists are the caller's own and name each collider once, nearest first.
class Physics {
public:
    static constexpr float kEndless = std::numeric_limits<float>::infinity();

    // A direction may have any length. A cast that starts inside a collider hits it at distance 0, with the normal
    // against the direction; one that starts on a surface and leaves it does not.
    static std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask,
                                         Triggers triggers = Triggers::Include);
    static std::vector<RayHit> RaycastAll(Vec2 origin, Vec2 direction, float distance, LayerMask mask,
                                          Triggers triggers = Triggers::Include);
    static std::optional<RayHit> CircleCast(Vec2 origin, float radius, Vec2 direction, float distance, LayerMask mask,
                                            Triggers triggers = Triggers::Include);
    static std::vector<RayHit> CircleCastAll(Vec2 origin, float radius, Vec2 direction, float distance, LayerMask mask,
                                             Triggers triggers = Triggers::Include);

    static Ref<Collider> OverlapCircle(Vec2 center, float radius, LayerMask mask,
                                       Triggers triggers = Triggers::Include);
    static std::vector<Ref<Collider>> OverlapCircleAll(Vec2 center, float radius, LayerMask mask,
                                                       Triggers triggers = Triggers::Include);
    static std::vector<Ref<Collider>> OverlapBoxAll(Vec2 center, Vec2 size, float degrees, LayerMask mask,
                                                    Triggers triggers = Triggers::Include);

    // The layers that content/physics.yaml lets this one touch.
    static LayerMask LayersTouching(int layer);
};

}  // namespace engine
