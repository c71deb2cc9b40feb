#pragma once

#include "engine/scene/Component.h"

// A body that only turns, and only where code takes it. Its object follows at each physics step.
class Rigidbody3D : public engine::Component {
public:
    engine::Quat Rotation() const { return _rotation; }
    void MoveRotation(engine::Quat rotation) { _rotation = rotation; }

private:
    void OnEnable() override { _rotation = Owner().Rotation(); }
    void OnPhysicsStep() override { Owner().SetRotation(_rotation); }

    engine::Quat _rotation = engine::kNoRotation;
};
