#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
}

// Tints the light that pours from the lottery's chest by how rare the prize is.
class ChestController : public engine::Component {
public:
    static void Describe(engine::Fields<ChestController>& fields);

    // An unknown quality counts as the commonest.
    void SetColor(int colorIndex);

private:
    std::vector<engine::Ref<engine::ParticleSystem>> particles;
    std::vector<engine::Color> levelColors;  // by QualityType
};
