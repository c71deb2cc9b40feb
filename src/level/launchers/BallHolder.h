#pragma once

#include "engine/scene/Event.h"
#include "framework/combat/DamageType.h"

namespace Vexa::Player {
class RoleController;
}

// Base of the launchers that take the ball away from the player and hold it until the player fires them.
//
// A hold that ends in any other way gives back what it took: the role dies, the level ends, or the launcher goes.
class BallHolder : public engine::Component {
public:
    // What the finger does to fire it.
    enum class Gesture { Aim, Touch, Lift };

    static void Describe(engine::Fields<BallHolder>& fields);

    // The one that has the ball now, if any.
    static engine::Ref<BallHolder> Holding() { return _holding; }
    // The ball, if `other` is the ball and any launcher may have it, falling or not.
    static engine::Ref<Vexa::Player::RoleController> FreeBall(const engine::Object& other);

    virtual Gesture Trigger() const = 0;
    // Whether it has the ball and heeds the finger.
    virtual bool IsReady() const { return IsHolding(); }
    // Where the flight would start if it were fired now, and its direction.
    virtual engine::Vec2 Muzzle() const = 0;
    engine::Vec2 Heading() const { return engine::Normalized(Muzzle() - Pivot()); }
    float LaunchSpeed() const { return AttackSpeed; }
    float FlightTime() const { return cannonTime; }

    engine::Event<> onLoaded;
    engine::Event<> onFired;

protected:
    // All but bullets, lasers and plain hits.
    static constexpr auto kTrapDamage = static_cast<Vexa::Data::DamageType>(
        ~(static_cast<int>(Vexa::Data::DamageType::Bullet) | static_cast<int>(Vexa::Data::DamageType::Laser) |
          static_cast<int>(Vexa::Data::DamageType::Hit)));

    BallHolder(float fov, float speed) : enterFov(fov), AttackSpeed(speed) {}

    void OnCreate() override;

    bool IsHolding() const { return _holding == this; }
    Vexa::Player::RoleController& Ball() const;
    // Ends the ball's flight, takes the stick from it and zooms the camera.
    void Hold(Vexa::Player::RoleController& ball);
    // Sends the ball along the heading, and ends the hold and any slow motion. The caller starts the flight.
    Vexa::Player::RoleController& Launch();

private:
    virtual engine::Vec2 Pivot() const { return Owner().Position2D(); }
    // Every frame of a hold, except while the game is paused.
    virtual void Operate() = 0;
    // The hold has ended without a shot.
    virtual void OnAbandoned() = 0;

    void OnDisable() override;
    engine::Routine FollowFinger();
    void Abandon();

    static inline engine::Ref<BallHolder> _holding;

    float enterFov;
    float AttackSpeed;
    float cannonTime = 3.0f;

    engine::Ref<Vexa::Player::RoleController> _bindTarget;
    engine::JobHandle _followFinger;
};
