/*
 * Renders a recipe of layers and notes into one finished stereo track. AddLayer writes the notes
 * to a dry bus and to the sends for echo and reverb, which are then added to the dry sound. The
 * buses get their full length beforehand, as AddLayer does not grow them. Rumble goes and a loop's
 * tail is folded in before the loudness is set, so that the measurement is of the final sound;
 * trimming comes last, at the final level.
 */
#include "sounds/Mixdown.h"

#include <algorithm>
#include <map>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "sounds/Room.h"
#include "sounds/Voice.h"

namespace sounds {

namespace {

constexpr float kSilence = 0.0005f;  // -66 dB
constexpr float kLoudnessWindow = 0.1f;

struct Buses {
    Track dry;
    Track echo;
    Track reverb;
};

// Until the last note has ended and its echoes have gone.
double RingingLength(const Recipe& recipe) {
    double end = recipe.loopLength.value_or(0.0);
    for (const Layer& layer : recipe.layers) {
        for (const Note& note : layer.notes) end = std::max(end, note.start + note.length + layer.instrument.release);
    }
    // Solves feedback to the power n = kSilence, plus the first echo: 0.5 gives about 12 repeats,
    // or 3 s at an echo time of 0.25 s. The feedback must stay below 1, where the logarithm
    // reaches zero.
    const float repeats = 1.0f + std::log(kSilence) / std::log(std::max(recipe.echoFeedback, kSilence));
    return end + std::max(recipe.reverbTime, repeats * recipe.echoTime);
}

// How far down a ducking layer is at each frame of a beat: it drops at once, and swells back.
std::vector<float> BeatDips(double beat) {
    constexpr float kDrop = 0.02f;  // shares of a beat
    constexpr float kRecovered = 0.7f;
    std::vector<float> dips(std::max<std::size_t>(FramesIn(beat), 1));
    for (std::size_t i = 0; i < dips.size(); ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(dips.size());
        dips[i] = glm::smoothstep(0.0f, kDrop, share) * (1.0f - glm::smoothstep(kDrop, kRecovered, share));
    }
    return dips;
}

void AddLayer(const Layer& layer, const std::vector<float>& dips, Buses& buses) {
    // Keeps the power the same wherever the layer sits: the centre gives 1 and 1, and a pan of 1
    // gives 0 and 1.41.
    const Frame ears = layer.gain * Frame(std::sqrt(1.0f - layer.pan), std::sqrt(1.0f + layer.pan));
    std::map<std::pair<std::optional<float>, float>, Track> rendered;  // by pitch and length
    for (const Note& note : layer.notes) {
        Track& track = rendered[{note.pitch, note.length}];
        if (track.empty()) track = RenderNote(layer.instrument, note);
        std::size_t at = FramesIn(note.start);
        for (Frame frame : track) {
            // The dip follows the frame's place in the whole track, not in the note, so that all
            // ducking layers swell together with the beat.
            frame *= ears * note.strength * (1.0f - layer.duck * dips[at % dips.size()]);
            buses.dry[at] += frame;
            buses.echo[at] += frame * layer.echo;
            buses.reverb[at] += frame * layer.reverb;
            ++at;
        }
    }
}

// Takes out what lies below hearing, which would only use up headroom.
void RemoveRumble(Track& track) {
    constexpr float kFollow = 0.003f;  // about 20 Hz
    glm::dvec2 rumble{};
    for (Frame& frame : track) {
        rumble += glm::dvec2((frame - Frame(rumble)) * kFollow);
        frame -= Frame(rumble);
    }
}

void WrapAround(Track& track, std::size_t length) {
    // With a loop of 100 frames, frame 250 is added to frame 50, so the ringing carries over the
    // seam.
    for (std::size_t i = length; i < track.size(); ++i) track[i % length] += track[i];
    track.resize(length);
}

// The root mean square of the loudest stretch.
float Loudness(const Track& track) {
    const std::size_t window = FramesIn(kLoudnessWindow);
    const auto power = [&](std::size_t i) { return 0.5 * glm::dot(track[i], track[i]); };
    double sum = 0.0;
    double most = 0.0;
    for (std::size_t i = 0; i < track.size(); ++i) {
        // A running sum: the newest frame comes in and the one that leaves the window goes out. A
        // track shorter than the window is still divided by its full length, and so measures
        // quieter.
        sum += power(i) - (i >= window ? power(i - window) : 0.0);
        most = std::max(most, sum);
    }
    return static_cast<float>(std::sqrt(most / static_cast<double>(window)));
}

// Leaves all but the peaks alone, and bends those under the ceiling.
float Limit(float sample) {
    constexpr float kKnee = 0.5f;
    constexpr float kRoom = 0.35f;
    const float excess = std::abs(sample) - kKnee;
    // The ceiling is 0.5 + 0.35 = 0.85: a sample of 1.0 has an excess of 0.5 and comes out near
    // 0.81.
    return excess <= 0.0f ? sample : std::copysign(kKnee + kRoom * std::tanh(excess / kRoom), sample);
}

void SetLoudness(Track& track, float decibels) {
    // The floor keeps a silent track from dividing by zero.
    const float gain = std::pow(10.0f, decibels / 20.0f) / std::max(Loudness(track), kSilence);
    for (Frame& frame : track) frame = {Limit(frame.x * gain), Limit(frame.y * gain)};
}

void TrimSilence(Track& track) {
    while (track.size() > 1 && glm::length(track.back()) < kSilence) track.pop_back();
}

}  // namespace

Track Mixdown(const Recipe& recipe) {
    const Track silence(FramesIn(RingingLength(recipe)), Frame(0.0f));
    Buses buses{silence, silence, silence};
    const std::vector<float> dips = BeatDips(recipe.beat);
    for (const Layer& layer : recipe.layers) AddLayer(layer, dips, buses);

    Track mix = std::move(buses.dry);
    AddEcho(buses.echo, recipe.echoTime, recipe.echoFeedback, mix);
    AddReverb(buses.reverb, recipe.reverbTime, mix);
    RemoveRumble(mix);
    if (recipe.loopLength) WrapAround(mix, FramesIn(*recipe.loopLength));
    SetLoudness(mix, recipe.loudness);
    if (!recipe.loopLength) TrimSilence(mix);
    return mix;
}

}  // namespace sounds
