#pragma once

#include "level/launchers/BallHolder.h"

// Base of the cannons that swallow the ball: it vanishes inside, comes out at the muzzle, and the cannon needs a
// moment before it takes the ball again.
class CannonBase : public BallHolder {
public:
    // Empty, loaded, being aimed, and recovering from a shot.
    enum class StatusType { Hide, Show, Rotate, Attack };

    static void Describe(engine::Fields<CannonBase>& fields);

    StatusType Status() const { return CurrentStatus; }
    engine::Vec2 Muzzle() const override { return _gun->Position2D(); }

    // Swallows `go`, if that is the ball and the cannon is empty.
    void OffRoleControl(const engine::Object& go);
    // While it is loaded the camera also keeps the `targets` in view.
    void AddTarget() const;
    void RemoveTarget() const;

protected:
    CannonBase(float fov, float recoverySeconds) : BallHolder(fov, 0.0f), _recoverySeconds(recoverySeconds) {}

    void OnTriggerEnter(engine::Collider& other) override;
    void OnAbandoned() override;

    engine::Object& Body() const { return *_body; }
    void SetStatus(StatusType status);
    // Shows the ball at the muzzle and launches it. The caller starts the flight.
    Vexa::Player::RoleController& Discharge();

private:
    virtual void OnStatusChanged() {}

    void Validate() const override;
    engine::Routine StatusChange();
    engine::Routine OffParticle(engine::Ref<engine::Object> go);

    std::vector<engine::Ref<engine::Object>> targets;
    float WaitTime = 0.0f;   // real seconds from the shot to its hit-stop
    float PauseTime = 0.0f;  // and of the hit-stop
    engine::Ref<engine::Object> OffRoleEffects;
    engine::Ref<engine::Object> AttackEffects;
    engine::Ref<engine::Object> _gun;  // the muzzle
    engine::Ref<engine::Object> _body;

    float _recoverySeconds;
    StatusType CurrentStatus = StatusType::Hide;
};
