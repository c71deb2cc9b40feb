#pragma once

#include "engine/core/Hook.h"
#include "engine/scene/Component.h"
#include "framework/tools/IContacts3D.h"

class Collider3D;

// A sphere that goes where code moves it and slides along the 3D colliders in its way. It stands still on slopes of
// up to 60 degrees. Once a frame it tells the IContacts3D on both sides what it touches.
class CharacterController : public engine::Component {
public:
    static void Describe(engine::Fields<CharacterController>& fields);

    void Move(engine::Vec3 offset);
    // Whether a surface with this normal can be stood on.
    bool IsGround(engine::Vec3 normal) const;

    // During a move, with the normal of the surface that was in the way.
    engine::Hook<engine::Vec3> onHit;

private:
    void Validate() const override;
    void OnLateFrame() override;
    void OnDrawGizmos(engine::Gizmos& gizmos) override;

    void PushOutOf(const Collider3D& solid);
    void Report(IContacts3D::Phase phase, const Collider3D& collider);

    float radius = 0.5f;

    std::vector<engine::Ref<Collider3D>> _touched;
};
