/*
 * Plays clips for a component and keeps its own list of voices with the time each one ends.
 * IsPlaying is answered from that list and not by the device, so it gives the same result on a
 * silent machine. The times are read against Now, which stands still during a pause.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <limits>

#include "engine/Engine.h"
#include "engine/audio/AudioDevice.h"
#include "engine/content/Fields.h"

namespace engine {

void AudioSource::Describe(Fields<AudioSource>& fields) {
    fields.Add("clip", &AudioSource::clip)
        .Add("volume", &AudioSource::volume)
        .Add("loop", &AudioSource::loop)
        .Add("playOnEnable", &AudioSource::playOnEnable)
        .Add("group", &AudioSource::group)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop);
}

void AudioSource::Play() {
    // Only the main sound is replaced; one-shots play on beside it.
    const auto current = std::ranges::find(_voices, false, &Voice::isOneShot);
    if (current != _voices.end()) {
        if (AudioDevice* device = Mixer::Device()) device->Stop(current->id);
        _voices.erase(current);
    }
    Start(clip, false);
}

void AudioSource::PlayOneShot(const AudioClip& oneShot) {
    Start(oneShot, true);
}

void AudioSource::Stop() {
    for (const Voice& voice : _voices) {
        if (AudioDevice* device = Mixer::Device()) device->Stop(voice.id);
    }
    _voices.clear();
}

bool AudioSource::IsPlaying() const {
    return std::ranges::any_of(_voices, [this](const Voice& voice) { return voice.endsAt > Now(); });
}

void AudioSource::OnEnable() {
    // A source enabled during a pause starts with its clock already stopped.
    _pausedAt = Engine::Current().IsPaused() ? std::optional(Platform::Current().Seconds()) : std::nullopt;
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnAppPause(bool isPaused) {
    for (Voice& voice : _voices) {
        // Moves the end by the length of the pause: paused at 10 and resumed at 14, a voice due to
        // end at 12 now ends at 16. On pausing the difference is about 0. This must come before
        // _pausedAt changes, as Now depends on it.
        voice.endsAt += Platform::Current().Seconds() - Now();
        if (AudioDevice* device = Mixer::Device()) device->SetPaused(voice.id, isPaused);
    }
    _pausedAt = isPaused ? std::optional(Platform::Current().Seconds()) : std::nullopt;
}

void AudioSource::Start(const AudioClip& sound, bool isOneShot) {
    // Another component of the object may be switched on, and ask for a sound, just before this one is.
    if (!sound || !IsEnabled() || !Owner().IsActive()) return;
    // Ended voices are dropped here, so the list does not grow with every one-shot.
    std::erase_if(_voices, [this](const Voice& voice) { return voice.endsAt <= Now(); });

    const bool repeats = loop && !isOneShot;
    // A looping voice never ends by itself, hence the infinite time.
    Voice voice{AudioDevice::kNoVoice, repeats ? std::numeric_limits<double>::infinity() : Now() + sound.Length(),
                isOneShot};
    if (AudioDevice* device = Mixer::Device()) {
        voice.id = device->Play(sound, group, volume, repeats);
        if (Engine::Current().IsPaused()) device->SetPaused(voice.id, true);
    }
    // Kept even without a voice from the device, so the source counts as playing for the clip's
    // length.
    _voices.push_back(voice);
}

double AudioSource::Now() const {
    return _pausedAt.value_or(Platform::Current().Seconds());
}

}  // namespace engine
