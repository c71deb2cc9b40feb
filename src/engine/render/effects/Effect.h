#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace engine {

// Base of particles, lines and trails: unlit, see-through shapes that face the camera and are built anew each frame.
class Effect : public Component {
public:
    static void Describe(Fields<Effect>& fields);

    // Multiplies every colour, as a material's "_TintColor" does for a mesh.
    void SetTint(Color value) { tint = value; }
    Color Tint() const { return tint; }

private:
    Color tint = kWhite;
};

}  // namespace engine
