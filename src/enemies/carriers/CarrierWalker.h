#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace engine {
class Animator;
class Rigidbody;
}  // namespace engine

// The legs and eyes of a carrier. It sleeps until it sees the player, takes a second to stand up, and walks at the
// player; out of sight, it goes to where the player was last seen and waits there.
class CarrierWalker : public engine::Component {
public:
    enum class robotStatus { idel, move, attack, explore };

    static void Describe(engine::Fields<CarrierWalker>& fields);

    robotStatus Status() const { return _status; }

protected:
    void OnFrame() override;

    bool isAttacking = false;  // it stands still until this is cleared

private:
    // For a carrier that stops to attack a player in sight.
    virtual bool IsInReach(float /*distance*/) const { return false; }
    virtual void Strike() {}

    bool CanSee(const engine::Object& target) const;
    void checkStatus(const engine::Object& target);
    void actionStatus();
    void Stand();
    void WalkTo(engine::Vec3 point);
    void Move(engine::Vec2 direction);

    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Rigidbody> rb2d;
    float moveSpeed = 5.0f;
    float viewDistance = 0.0f;
    engine::LayerMask blockLayer;
    engine::LayerMask playerLayer;

    robotStatus _status = robotStatus::idel;
    bool up = false;     // it has begun to stand up
    float timer = 0.0f;  // seconds since then
    engine::Vec3 LastPosition{};
};
