// Round launchers that the ball clings to, and that fire it straight outwards.
#pragma once

#include "level/launchers/BallHolder.h"

namespace engine {
class ParticleSystem;
}

// Base of the barrels. The ball that hits one is pinned to its anchor, which carries the ball if the barrel turns or
// moves. A ball that is falling passes underneath.
class BarrelBase : public BallHolder {
public:
    BarrelBase();
    static void Describe(engine::Fields<BarrelBase>& fields);

    engine::Vec2 Muzzle() const override { return AnchorPoint->Position2D(); }

    // Fires, if it has the ball.
    void CannonAttack();
    void ArrowUpdate() const;
    void RoleDrop(bool isok) const;

private:
    // Whether it catches what has hit it, once that has proved to be the ball.
    virtual bool Takes(const engine::Object&) const { return true; }
    virtual void OnCaught(Vexa::Player::RoleController&) {}
    virtual void FollowButton() = 0;
    virtual void StartFlight(Vexa::Player::RoleController& ball) = 0;

    void OnStart() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void Operate() override;
    void OnAbandoned() override;

    void PinBall() const;
    void ScaleShield(float scale) const;
    engine::Routine waitCollision();

    float radius = 1.6f;  // from the centre to the pinned ball
    engine::Ref<engine::Object> Shield;
    engine::Ref<engine::Object> arrow;
    engine::Ref<engine::Object> AnchorPoint;
    engine::Ref<engine::ParticleSystem> onEnter;
    engine::Ref<engine::ParticleSystem> onShoot;

    bool isOk = true;  // it may catch
};

// The barrel that a touch fires. It holds only what is tagged as the player. Nothing hurts the ball while it waits;
// it flies as from a FixCannon.
class StopAreaCannon : public BarrelBase {
public:
    static void Describe(engine::Fields<StopAreaCannon>& fields);

    Gesture Trigger() const override { return Gesture::Touch; }

private:
    bool Takes(const engine::Object& other) const override { return other.HasTag("Player"); }
    void OnCaught(Vexa::Player::RoleController& ball) override;
    void FollowButton() override;
    void StartFlight(Vexa::Player::RoleController& ball) override;
};

// The barrel that slows time while the finger is down, and fires when it lifts. The waiting ball can be hurt.
class StopAreaCannon2 : public BarrelBase {
public:
    static void Describe(engine::Fields<StopAreaCannon2>& fields);

    Gesture Trigger() const override { return Gesture::Lift; }

private:
    void FollowButton() override;
    void StartFlight(Vexa::Player::RoleController& ball) override;

    // What the flight protects from: everything, or these kinds.
    bool isGod = false;
    Vexa::Data::DamageType damType = Vexa::Data::DamageType::None;
    float bulletTime = 0.0f;  // 0 takes the ball's own
};
