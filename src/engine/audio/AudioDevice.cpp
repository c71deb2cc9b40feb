/*
 * Plays sounds on a fixed set of mixer channels, straight from mapped files. Play gives each sound
 * a new voice number and notes it on the channel; Stop and SetPaused look the channel up by that
 * number, so an old number cannot reach a sound that took the channel over. SetMix reapplies the
 * volumes and passes the muffle level to the audio thread, where Muffle filters music.
 */
#include "engine/audio/AudioDevice.h"

#include <algorithm>
#include <span>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/WavHeader.h"
#include "engine/core/Math.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"

namespace engine {

namespace {

constexpr int kBufferFrames = 1024;       // 23 ms
constexpr int kFadeOutMillis = 50;        // a sound that is cut dead clicks
constexpr double kShortestRepeat = 0.03;  // seconds; copies of an effect closer than this only add up and clip
constexpr float kMuffledCutoff = 600.0f;  // Hz
constexpr double kSecondsBetweenTrims = 10.0;
constexpr int kNoChannel = -1;

int ToMixVolume(float volume) {
    // With SDL_mixer's maximum of 128, a volume of 0.5 becomes 64.
    return RoundToInt(Clamp01(volume) * MIX_MAX_VOLUME);
}

// They are played from where they lie, being in the device's format.
Mix_Chunk* SamplesOf(std::span<std::uint8_t> file) {
    if (file.size() <= sizeof(WavHeader)) return nullptr;
    const std::span samples = file.subspan(sizeof(WavHeader));
    // A frame cut off at the end of the file is left out. The chunk only points at the bytes, so
    // the mapping must outlive it; Sound declares `file` before `samples` for that reason, as
    // members are destroyed in reverse.
    return Mix_QuickLoad_RAW(samples.data(), samples.size() - samples.size() % WavHeader::kFrameBytes);
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open() {
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (hasDriver && Mix_OpenAudioDevice(WavHeader::kSampleRate, AUDIO_S16SYS, WavHeader::kChannels, kBufferFrames,
                                         nullptr, 0) == 0) {
        return std::unique_ptr<AudioDevice>(new AudioDevice());
    }
    Log::Info("No audio device, so the game is silent: {}", SDL_GetError());
    // Undoes the first step when only the second failed.
    if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

AudioDevice::AudioDevice() {
    Mix_AllocateChannels(kChannelCount);
    for (const AudioClip& clip : AudioClip::All()) {
        auto file = std::make_unique<MappedFile>(clip.Path());
        if (Mix_Chunk* samples = SamplesOf(file->Bytes())) {
            // The negative start time lets a sound play even at time 0, since 0 - (-0.03) is not
            // below the limit.
            _sounds.emplace(clip.Name(), Sound{std::move(file), {samples, Mix_FreeChunk}, -kShortestRepeat});
        } else {
            Log::Error("Cannot load the sound '{}'", clip.Name());
        }
    }
}

AudioDevice::~AudioDevice() {
    // Chunks are freed while the mixer is still open, which also stops channels that are playing
    // them before their mappings go.
    _sounds.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int AudioDevice::Play(const AudioClip& clip, AudioGroup group, float volume, bool loop) {
    const auto found = _sounds.find(clip.Name());
    const int channel = Mix_GroupAvailable(-1);
    if (found == _sounds.end() || channel == kNoChannel) return kNoVoice;
    Sound& sound = found->second;
    const double now = Platform::Current().Seconds();
    // After a start at 1.00 s, a copy at 1.02 is dropped and one at 1.04 plays. A dropped copy
    // does not move lastStart, so a rapid series still sounds at intervals.
    if (!loop && now - sound.lastStart < kShortestRepeat) return kNoVoice;
    sound.lastStart = now;

    _channels[channel] = {++_lastVoice, group, volume};
    // Comes before playing, or the sound would begin at the volume the channel had last.
    ApplyVolume(channel);
    Mix_PlayChannel(channel, sound.samples.get(), loop ? -1 : 0);
    // The library drops a channel's effects when its sound ends.
    if (group == AudioGroup::Music) Mix_RegisterEffect(channel, Muffle, nullptr, this);
    return _lastVoice;
}

void AudioDevice::Stop(int voice) {
    const int channel = ChannelOf(voice);
    if (channel == kNoChannel) return;
    // The voice is given up at once, though the fade still runs, so later calls no longer find it.
    _channels[channel].voice = kNoVoice;
    // A paused channel is not mixed, so a fade would not progress there. It is silent already and
    // can be halted without a click.
    if (Mix_Paused(channel)) {
        Mix_HaltChannel(channel);
    } else {
        Mix_FadeOutChannel(channel, kFadeOutMillis);
    }
}

void AudioDevice::SetPaused(int voice, bool isPaused) {
    const int channel = ChannelOf(voice);
    if (channel != kNoChannel) (isPaused ? Mix_Pause : Mix_Resume)(channel);
}

void AudioDevice::SetMix(float masterVolume, const MixLevels& levels) {
    Mix_MasterVolume(ToMixVolume(masterVolume));
    _levels = levels;
    // A separate atomic copy, because the audio thread reads it while the game may be changing the
    // levels.
    _muffle = levels.muffle;
    for (int channel = 0; channel < kChannelCount; ++channel) {
        if (_channels[channel].voice != kNoVoice) ApplyVolume(channel);
    }
}

void AudioDevice::Trim() {
    const double now = Platform::Current().Seconds();
    if (now < _nextTrim) return;
    _nextTrim = now + kSecondsBetweenTrims;
    for (const auto& [name, sound] : _sounds) sound.file->Trim();
}

// Runs on the audio thread: fades between the sound and a low-passed copy of it.
void AudioDevice::Muffle(int channel, void* stream, int bytes, void* device) {
    constexpr float kFollow = 2.0f * kPi * kMuffledCutoff / WavHeader::kSampleRate;
    auto& self = *static_cast<AudioDevice*>(device);
    const float share = self._muffle;
    const std::span samples(static_cast<std::int16_t*>(stream), bytes / sizeof(std::int16_t));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Samples of the two ears alternate, so each index picks the filter of its own ear.
        auto& [first, second] = self._channels[channel].muffled[i % WavHeader::kChannels];
        const float dry = samples[i];
        // Each stage moves a fixed part of the way to its input, and the second smooths the first.
        // They run even at a share of 0, so muffling can set in without a jump.
        first += (dry - first) * kFollow;
        second += (first - second) * kFollow;
        samples[i] = static_cast<std::int16_t>(Lerp(dry, second, share));
    }
}

int AudioDevice::ChannelOf(int voice) const {
    const auto found = std::ranges::find(_channels, voice, &Channel::voice);
    // Unused channels carry kNoVoice too, so searching for it would find one of them; hence the
    // separate test.
    return voice == kNoVoice || found == _channels.end() ? kNoChannel : static_cast<int>(found - _channels.begin());
}

void AudioDevice::ApplyVolume(int channel) const {
    const Channel& state = _channels[channel];
    Mix_Volume(channel,
               ToMixVolume(state.volume * (state.group == AudioGroup::Music ? _levels.music : _levels.effects)));
}

}  // namespace engine
