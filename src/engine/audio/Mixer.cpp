/*
 * Keeps the master volume and the blend between two mixes in one system, and hands the result to
 * the audio device. A transition sets the two ends, and each frame's end moves the blend along
 * until it reaches 1. Without a device the levels still blend, but nothing is sent on.
 */
#include "engine/audio/Mixer.h"

#include "engine/audio/AudioDevice.h"
#include "engine/content/Fields.h"
#include "engine/core/System.h"
#include "engine/platform/Platform.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

struct MixerState : System {
    void Run(Phase phase) override {
        if (phase != Phase::FrameEnd) return;
        if (device) device->Trim();
        if (blend >= 1.0f) return;
        // Never divides by zero: for a duration of zero or less, TransitionTo sets the blend to 1,
        // which returns above.
        blend = Clamp01(blend + Time::RealDelta() / blendSeconds);
        Apply();
    }

    MixLevels Levels() const {
        return {Lerp(from.effects, to.effects, blend), Lerp(from.music, to.music, blend),
                Lerp(from.muffle, to.muffle, blend)};
    }

    void Apply() const {
        if (device) device->SetMix(masterVolume, Levels());
    }

    const std::unique_ptr<AudioDevice> device = Platform::Current().IsSimulated() ? nullptr : AudioDevice::Open();
    float masterVolume = 1.0f;
    MixLevels from;
    MixLevels to;
    float blend = 1.0f;
    float blendSeconds = 0.0f;
};

}  // namespace

void AudioSnapshot::Describe(Fields<AudioSnapshot>& fields) {
    fields.Add("effects", &MixLevels::effects).Add("music", &MixLevels::music).Add("muffle", &MixLevels::muffle);
}

float Mixer::MasterVolume() {
    return GetSystem<MixerState>().masterVolume;
}

void Mixer::SetMasterVolume(float volume) {
    auto& state = GetSystem<MixerState>();
    state.masterVolume = Clamp01(volume);
    state.Apply();
}

void Mixer::TransitionTo(const AudioSnapshot& snapshot, float seconds) {
    auto& state = GetSystem<MixerState>();
    // Must come before the other fields change, so that a transition interrupting another starts
    // where that one stands. Halfway from 1 to 0.5, it starts at 0.75.
    state.from = state.Levels();
    state.to = snapshot;
    state.blendSeconds = seconds;
    state.blend = seconds > 0.0f ? 0.0f : 1.0f;
    state.Apply();
}

MixLevels Mixer::Levels() {
    return GetSystem<MixerState>().Levels();
}

AudioDevice* Mixer::Device() {
    return GetSystem<MixerState>().device.get();
}

}  // namespace engine
