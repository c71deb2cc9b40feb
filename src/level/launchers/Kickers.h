// Launchers that send the ball on its flight the moment it touches them. Nothing hurts it on those flights.
#pragma once

#include "engine/core/Curve.h"
#include "engine/scene/Event.h"

namespace engine {
class ParticleSystem;
}
namespace Vexa::Player {
class RoleController;
}

// Base of the pads that kick the ball as it rolls over them, once each time, and swell as they do.
class KickPad : public engine::Component {
public:
    static void Describe(engine::Fields<KickPad>& fields);

    float Speed() const { return AttackSpeed; }
    float FlightTime() const { return cannonTime; }

    // Kicks `go`, if that is the ball and it has left the pad since the last kick.
    void OffRoleControl(const engine::Object& go);

    engine::Event<> onFired;

protected:
    void OnCreate() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    // Makes the ball ready, and answers the way it is to go.
    virtual engine::Vec2 Aim(Vexa::Player::RoleController& ball) const = 0;

    void Validate() const override;
    void OnFrame() override;
    void OnTriggerExit(engine::Collider& other) override;
    void CannonAttack(Vexa::Player::RoleController& ball, engine::Vec2 direction);

    float cannonTime = 3.0f;
    float AttackSpeed = 10.0f;
    engine::Curve scaleCurve;  // the swell over its time, both from 0 to 1
    float hitTime = 0.4f;
    float hitScale = 1.5f;

    engine::Vec3 startScale{};
    float hitTimer = 0.0f;
    bool isEnter = false;
};

// The pad that throws the ball from its centre the way it points.
class Pointer_cannon : public KickPad {
public:
    static void Describe(engine::Fields<Pointer_cannon>& fields);

    // It is too late to catch a ball that is falling.
    void RoleDrop(bool isDrop) { clder2disOk = !isDrop; }

private:
    void OnCreate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    engine::Vec2 Aim(Vexa::Player::RoleController& ball) const override;

    bool clder2disOk = true;
};

// The pad that throws the ball on the way it was going.
class Power_cannon : public KickPad {
public:
    static void Describe(engine::Fields<Power_cannon>& fields);

private:
    engine::Vec2 Aim(Vexa::Player::RoleController& ball) const override;
};

// A bumper: the ball bounces off it as off any wall, and is flying from then on.
class ChocolateStick : public engine::Component {
public:
    static void Describe(engine::Fields<ChocolateStick>& fields);

    float FlightTime() const { return cannonTime; }

    engine::Event<> onFired;

private:
    void OnCollisionEnter(const engine::Collision& collision) override;
    void CannonAttack(Vexa::Player::RoleController& ball) const;

    engine::Ref<engine::ParticleSystem> particle_;
    float cannonTime = 3.0f;
};
