#pragma once

#include "engine/scene/Object.h"

// For components that listen to the contacts of the development scenes' 3D physics (devtools/physics3d).
class IContacts3D {
public:
    enum class Phase { Enter, Stay, Exit };

    virtual void OnCollision3D(Phase, engine::Object& /*other*/) {}
    virtual void OnTrigger3D(Phase, engine::Object& /*other*/) {}

protected:
    ~IContacts3D() = default;
};
