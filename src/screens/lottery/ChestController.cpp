/*
 * Gives all the chest's particle systems one colour, looked up by index.
 */
#include "screens/lottery/ChestController.h"

#include "engine/content/Fields.h"
#include "engine/render/effects/ParticleSystem.h"

using namespace engine;

void ChestController::Describe(Fields<ChestController>& fields) {
    fields.Add("particles", &ChestController::particles).Add("levelColors", &ChestController::levelColors);
}

void ChestController::SetColor(int colorIndex) {
    const bool isKnown = colorIndex >= 0 && colorIndex < std::ssize(levelColors);
    // With four colours, index 4 or -1 falls back to entry 0. The list needs at least one colour,
    // as at() throws on an empty one.
    const Color color = levelColors.at(isKnown ? colorIndex : 0);
    for (const Ref<ParticleSystem>& system : particles) system->SetColor(color);
}
