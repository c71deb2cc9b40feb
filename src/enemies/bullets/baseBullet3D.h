#pragma once

#include "engine/scene/Component.h"

// Base of projectiles that leave the play plane, such as a mortar's shell. It works out each frame's step and leaves
// the moving to the subclass.
class baseBullet3D : public engine::Component {
public:
    static void Describe(engine::Fields<baseBullet3D>& fields);

    virtual void Init(engine::Vec3 newSpeed) { speed = newSpeed; }
    void Disable() { Owner().SetActive(false); }

protected:
    void OnFrame() override { moveVector = speed * engine::Time::Delta(); }

    engine::Vec3 speed{};  // units a second
    engine::Vec3 moveVector{};
};
