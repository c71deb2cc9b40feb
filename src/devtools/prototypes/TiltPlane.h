#pragma once

#include "engine/scene/Component.h"
#include "framework/input/VirtualInput.h"

class Rigidbody3D;

// A board that the arrow keys tip, as in a marble maze.
class TiltPlane : public engine::Component {
    void OnCreate() override;
    void OnFrame() override;

    engine::Ref<Rigidbody3D> rb;
    engine::Quat baseRot = engine::kNoRotation;
    Vexa::Input::StandAloneInput _keyboard;
};
