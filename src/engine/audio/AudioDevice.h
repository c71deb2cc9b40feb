#pragma once

#include <array>
#include <atomic>
#include <map>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/platform/MappedFile.h"

struct Mix_Chunk;

namespace engine {

// The loudspeakers. Nothing that happens here is reported back, so the game cannot come to depend on it.
class AudioDevice {
public:
    static constexpr int kNoVoice = 0;

    // Opens every sound, so that none hitches on first use. Null when the machine cannot play any.
    static std::unique_ptr<AudioDevice> Open();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    // Returns the voice, or kNoVoice when the sound was left out of a crowded mix.
    int Play(const AudioClip& clip, AudioGroup group, float volume, bool loop);
    // These two ignore a voice that has ended.
    void Stop(int voice);
    void SetPaused(int voice, bool isPaused);

    void SetMix(float masterVolume, const MixLevels& levels);
    // Call it every frame: now and then it gives up the memory of what has been played, which for music is much.
    void Trim();

private:
    static constexpr int kChannelCount = 32;

    struct Sound {
        std::unique_ptr<MappedFile> file;
        std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> samples;
        double lastStart;  // real time
    };

    struct Channel {
        int voice = kNoVoice;
        AudioGroup group = AudioGroup::Effects;
        float volume = 1.0f;
        std::array<std::array<float, 2>, 2> muffled{};  // two filter stages for each ear; the audio thread's
    };

    AudioDevice();

    static void Muffle(int channel, void* stream, int bytes, void* device);
    int ChannelOf(int voice) const;
    void ApplyVolume(int channel) const;

    std::map<std::string, Sound> _sounds;
    std::array<Channel, kChannelCount> _channels;
    int _lastVoice = kNoVoice;
    double _nextTrim = 0.0;  // real time
    MixLevels _levels;
    std::atomic<float> _muffle = 0.0f;
};

}  // namespace engine
