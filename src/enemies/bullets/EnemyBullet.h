#pragma once

#include <optional>

#include "engine/core/Curve.h"
#include "framework/resource/ElementBehavior.h"

namespace engine {
class TrailRenderer;
struct RayHit;
}  // namespace engine

// The bullet of the enemies' guns. It costs the player a hit point, and ends at the first thing it meets, unless that
// is whoever fired it, which only holds it up. It has no collider: it feels its way with a ray, so it passes no wall
// however fast it is.
class EnemyBullet : public Vexa::Element::BulletElement {
public:
    static void Describe(engine::Fields<EnemyBullet>& fields);

    // Sends it off; its object must face the way it flies. Its life in seconds varies by the given share either way.
    void Init(engine::Vec2 newVelocity, float seconds, float bulletLifeRandomness);
    void SetUser(engine::Ref<engine::Object> shooter) { user = shooter; }
    void BulletDestroy();

private:
    void OnFrame() override;

    std::optional<engine::RayHit> FirstHit(float length) const;

    engine::Ref<engine::TrailRenderer> trailRenderer;  // optional
    bool velocityFalloff = false;
    engine::Curve velocityOverlife;  // with velocityFalloff: scales the speed, from 0 at its birth to 1 at its end

    engine::Vec2 velocity{};
    float startLife = 0.0f;
    float life = 0.0f;  // seconds left
    engine::Ref<engine::Object> user;
};
