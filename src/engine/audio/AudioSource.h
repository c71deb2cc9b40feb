#pragma once

#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/scene/Component.h"

namespace engine {

// Plays a clip, once or in a loop, at its own pace whatever the time scale. Switching it off silences it, and it
// waits while the app is in the background.
//
// Whether it is playing follows from the real clock alone, so a game without an audio device runs the same.
class AudioSource : public Component {
public:
    static void Describe(Fields<AudioSource>& fields);

    // Starts the clip from its beginning. A source that is switched off stays silent.
    void Play();
    // Plays another clip once, on top of whatever is playing.
    void PlayOneShot(const AudioClip& oneShot);
    void Stop();
    bool IsPlaying() const;

    const AudioClip& Clip() const { return clip; }
    bool IsLooping() const { return loop; }

private:
    struct Voice {
        int id;
        double endsAt;  // real time
        bool isOneShot;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnAppPause(bool isPaused) override;
    void Start(const AudioClip& sound, bool isOneShot);
    // Real time, which stands still in the background.
    double Now() const;

    AudioClip clip;
    float volume = 1.0f;
    bool loop = false;
    bool playOnEnable = false;
    AudioGroup group = AudioGroup::Effects;

    std::vector<Voice> _voices;
    std::optional<double> _pausedAt;
};

}  // namespace engine
