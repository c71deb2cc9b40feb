#pragma once

#include "engine/scene/Component.h"
#include "framework/input/VirtualInput.h"

class CharacterController;

// A platformer's hero, seen from the side: the arrow keys walk and the space bar jumps.
class CharacterMovement : public engine::Component {
public:
    bool IsOnGround() const { return onGround; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void GroundMove(engine::Vec3 movement, bool jump);
    void AirMove(engine::Vec3 movement);
    void Move(engine::Vec3 acceleration);
    void Walk();
    void OnHit(engine::Vec3 normal);

    engine::Ref<CharacterController> cc;
    engine::Vec3 velocity{};
    bool onGround = false;
    Vexa::Input::StandAloneInput _keyboard;
};
