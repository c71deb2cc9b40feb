#pragma once

#include "sounds/Recipe.h"
#include "sounds/Track.h"

namespace sounds {

// One note at full strength, from its start to the end of its release. The same note always gives the same frames.
Track RenderNote(const Instrument& instrument, const Note& note);

}  // namespace sounds
