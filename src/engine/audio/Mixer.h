#pragma once

#include "engine/content/Asset.h"

namespace engine {

class AudioDevice;

enum class AudioGroup { Effects, Music };

// How the groups of sound are mixed.
struct MixLevels {
    float effects = 1.0f;
    float music = 1.0f;
    float muffle = 0.0f;  // from 0 to 1: how much the music sounds as if through a wall
};

// A mix that the mixer can blend to, such as the pause screen's. They are entries of content/assets/Mixer.yaml, named
// "Mixer/Normal" and "Mixer/Paused".
class AudioSnapshot : public Asset, public MixLevels {
public:
    static void Describe(Fields<AudioSnapshot>& fields);
};

// The desk through which every sound goes.
class Mixer {
public:
    // From 0 to 1. Muted sounds play on, unheard.
    static float MasterVolume();
    static void SetMasterVolume(float volume);

    // Blends from the mix of this moment, in real time.
    static void TransitionTo(const AudioSnapshot& snapshot, float seconds);
    static MixLevels Levels();

private:
    friend class AudioSource;

    // Null on a simulated platform and on a machine without sound.
    static AudioDevice* Device();
};

}  // namespace engine
