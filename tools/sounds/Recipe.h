// What a file in content/sounds/ says. Times are seconds, pitches and cutoffs Hz.
#pragma once

#include <optional>
#include <vector>

namespace engine {
class Node;
}

namespace sounds {

enum class Wave { Sine, Triangle, Saw, Square, Noise };

// A frequency that glides evenly through the octaves: a number, [from, to] or [from, to, seconds].
struct Sweep {
    float from = 0.0f;
    float to = 0.0f;
    std::optional<float> seconds;  // none: as long as the note is held

    float At(float time, float noteLength) const;
};

// [rate, depth]
struct Wobble {
    float rate = 0.0f;
    float depth = 0.0f;
};

// How a note sounds: an oscillator, then filters, then an envelope.
struct Instrument {
    Wave wave = Wave::Sine;
    Sweep pitch{440.0f, 440.0f};  // of notes that name none
    float detune = 0.0f;          // cents; spreads copies of the oscillator across both ears
    Wobble vibrato;               // Hz and semitones
    Wobble tremolo;               // Hz and a share of the volume
    Wobble ring;                  // phase modulation, for bells and metal: a multiple of the pitch, and cycles
    float drive = 0.0f;           // distortion

    std::optional<Sweep> lowpass;
    std::optional<Sweep> highpass;
    float resonance = 0.0f;  // from 0 to 1

    float attack = 0.002f;
    std::optional<float> decay;  // until 40 dB of the way down to `sustain`; none: the note keeps its level
    float sustain = 0.0f;
    float release = 0.02f;
};

struct Note {
    double start = 0.0;
    float length = 0.0f;
    std::optional<float> pitch;
    float strength = 1.0f;
};

// One instrument, what it plays, and its place in the mix.
struct Layer {
    Instrument instrument;
    std::vector<Note> notes;
    float gain = 1.0f;
    float pan = 0.0f;  // from -1, left, to 1
    float echo = 0.0f;
    float reverb = 0.0f;
    float duck = 0.0f;  // how far it dips on each beat, to make room for the drum
};

struct Recipe {
    // Throws a ContentError that names the line of a mistake.
    static Recipe Read(const engine::Node& file);

    std::vector<Layer> layers;
    float loudness = -18.0f;  // dB below full scale, of the loudest tenth of a second
    float echoTime = 0.12f;
    float echoFeedback = 0.4f;
    float reverbTime = 0.8f;

    // For music, which loops.
    double beat = 0.0;
    std::optional<double> loopLength;
};

}  // namespace sounds
