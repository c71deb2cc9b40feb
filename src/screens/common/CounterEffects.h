// What every counter of gold, strength or lives does to show a change.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/time/Routine.h"

namespace engine {
class Image;
class Object;
class Text;
}  // namespace engine

// Counts a label from one figure to another in half a real second.
engine::Routine CountUp(engine::Ref<engine::Text> label, int from, int to, std::string prefix = {});

// Shows a new figure, which swells for a moment.
void PulseFigure(engine::Text& label, int figure);

// Two ghosts of a counter's icon swell and fade under `group`, one of them falling. Counters are drawn at three
// times their size, and the ghosts are measured in their units.
void PlayLossPuff(const engine::Image& icon, engine::Object& group);
