// The space around a sound. Both add what comes back from `send` to `mix`, which is as long.
#pragma once

#include "sounds/Track.h"

namespace sounds {

// Repeats that bounce from ear to ear and grow duller.
void AddEcho(const Track& send, float delay, float feedback, Track& mix);
// A hall in which a sound falls by 60 dB in `seconds`.
void AddReverb(const Track& send, float seconds, Track& mix);

}  // namespace sounds
