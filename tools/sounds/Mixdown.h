#pragma once

#include "sounds/Recipe.h"
#include "sounds/Track.h"

namespace sounds {

// The finished sound, at the recipe's loudness and never beyond full scale. An effect ends when it has died away;
// the last notes of a piece of music ring on into its beginning, so that it loops without a seam.
Track Mixdown(const Recipe& recipe);

}  // namespace sounds
