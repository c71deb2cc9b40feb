#pragma once

#include "engine/render/effects/Ribbon.h"

namespace engine {

// The fading streak that a moving object leaves behind. Switching it off erases it.
class TrailRenderer : public Ribbon {
public:
    static void Describe(Fields<TrailRenderer>& fields);

    // In the world, oldest first.
    std::vector<Vec3> Points() const;
    // Erases the streak, so that a jump draws no line across the level.
    void Clear();
    // While it is off, the streak grows no further and fades away.
    void SetEmitting(bool value) { emitting = value; }

private:
    bool emitting = true;
};

}  // namespace engine
