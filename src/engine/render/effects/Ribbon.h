#pragma once

#include <vector>

#include "engine/core/Curve.h"
#include "engine/render/effects/Effect.h"

namespace engine {

// Base of lines and trails: a band whose width and colour change along its length.
class Ribbon : public Effect {
public:
    static void Describe(Fields<Ribbon>& fields);

    // In world units; `taper` multiplies it along the length.
    float Width() const { return width; }
    void SetWidth(float value) { width = value; }
    void SetColors(Color start, Color end) { colors = {start, end}; }

private:
    float width = 0.1f;
    std::vector<Color> colors;
};

}  // namespace engine
