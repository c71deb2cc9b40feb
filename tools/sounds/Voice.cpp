/*
 * Renders a single note, frame by frame. RenderNote sends the sum of the oscillators through the
 * optional filters, scales it by envelope and tremolo, and distorts it last. Oscillators and
 * filters carry state from one frame to the next, so they are made anew for each note and must be
 * stepped once per frame, in order. The noise is seeded from an oscillator's place alone, which
 * makes the result repeatable.
 */
#include "sounds/Voice.h"

#include <algorithm>
#include <numbers>
#include <random>

namespace sounds {

namespace {

constexpr float kTurn = 2.0f * std::numbers::pi_v<float>;
constexpr std::size_t kControlFrames = 8;  // sweeps move on this often
constexpr float kDecayFall = 4.6f;         // e to the minus this is 40 dB down
constexpr float kCentsPerOctave = 1200.0f;
constexpr float kSemitonesPerOctave = 12.0f;

float Fraction(float value) {
    return value - std::floor(value);
}

// Rounds off a jump in a wave over one frame either side, which keeps false tones out of high notes.
float EdgeCorrection(float phase, float advance) {
    // The correction falls to -1 right after the jump and climbs to 1 right before it. Subtracted
    // from the saw, which leaps from 1 to -1, it brings both sides to 0.
    if (phase < advance) return -(1.0f - phase / advance) * (1.0f - phase / advance);
    if (phase > 1.0f - advance) return ((phase - 1.0f) / advance + 1.0f) * ((phase - 1.0f) / advance + 1.0f);
    return 0.0f;
}

// One copy of the wave. Its place sets the detuning, the lean towards an ear, the starting phase
// and the noise seed, so that copies neither line up nor share their noise. The squares of the two
// ear levels always add up to the same sum: at place 1 they are 0.2 and 1.8, in the middle 1 and
// 1.
class Oscillator {
public:
    // `place` runs from -1 to 1 across the detuned copies.
    Oscillator(const Instrument& instrument, float place, float level)
        : _instrument(instrument),
          _ratio(std::exp2(place * instrument.detune / kCentsPerOctave)),
          _ears(level * std::sqrt(1.0f - 0.8f * place), level * std::sqrt(1.0f + 0.8f * place)),
          _phase(Fraction(place * place * 0.37f + place * 0.23f)),
          _noise(static_cast<unsigned>(1000.0f * (place + 2.0f))) {}

    // `brightness` is the envelope's level, so the phase modulation fades with the note and its
    // tail sounds plainer than its start.
    Frame Next(float pitch, float brightness) {
        // Below one half, so that the two zones of EdgeCorrection cannot overlap.
        const float advance = std::min(pitch * _ratio / kSampleRate, 0.49f);
        float phase = _phase;
        if (_instrument.ring.depth > 0.0f) {
            phase = Fraction(phase + _instrument.ring.depth * brightness * std::sin(kTurn * _ringPhase));
            _ringPhase = Fraction(_ringPhase + advance * _instrument.ring.rate);
        }
        // Advances from the unmodulated phase; the ring shifts only what is heard in this frame
        // and does not build up.
        _phase = Fraction(_phase + advance);
        return _ears * Shape(phase, advance);
    }

private:
    float Shape(float phase, float advance) {
        const auto saw = [advance](float at) { return 2.0f * at - 1.0f - EdgeCorrection(at, advance); };
        switch (_instrument.wave) {
            case Wave::Sine: return std::sin(kTurn * phase);
            // The shift by 0.75 makes it start like the sine: 0 at phase 0, 1 at 0.25 and -1 at
            // 0.75.
            case Wave::Triangle: return 4.0f * std::abs(Fraction(phase + 0.75f) - 0.5f) - 1.0f;
            case Wave::Saw: return saw(phase);
            // Two saws half a turn apart cancel to a level of -1 in the first half and 1 in the
            // second, with both jumps already smoothed.
            case Wave::Square: return saw(phase) - saw(Fraction(phase + 0.5f));
            case Wave::Noise:
                // Takes no notice of the phase, so neither pitch nor ring changes the noise.
                return 2.0f * static_cast<float>(_noise()) / static_cast<float>(std::minstd_rand::max()) - 1.0f;
        }
        return 0.0f;
    }

    // A reference, so the instrument must outlive the oscillator.
    const Instrument& _instrument;
    float _ratio;
    Frame _ears;
    float _phase;
    float _ringPhase = 0.0f;
    std::minstd_rand _noise;
};

// A two-pole state-variable filter, which stays stable however fast its cutoff moves.
class Filter {
public:
    // Runs from 1.41 down to 0.11 and stays above zero, so that even at full resonance the ringing
    // dies away.
    explicit Filter(float resonance) : _damping(1.41f - 1.3f * resonance) {}

    // Needed before the first frame: with the initial gain of 0, Low gives silence.
    void SetCutoff(float cutoff) {
        _gain = std::tan(0.5f * kTurn * cutoff / kSampleRate);
        _scale = 1.0f / (1.0f + _gain * (_gain + _damping));
    }

    // High and Low both move the state on, so a filter serves one of them, once per frame.
    // RenderNote therefore keeps two filters.
    Frame High(Frame input) { return Step(input).first; }
    Frame Low(Frame input) { return Step(input).second; }

private:
    std::pair<Frame, Frame> Step(Frame input) {
        const Frame high = (input - _band * (_gain + _damping) - _low) * _scale;
        const Frame band = high * _gain + _band;
        const Frame low = band * _gain + _low;
        _band = band + high * _gain;
        _low = low + band * _gain;
        return {high, low};
    }

    float _damping;
    float _gain = 0.0f;
    float _scale = 1.0f;
    Frame _band{};
    Frame _low{};
};

std::vector<Oscillator> MakeOscillators(const Instrument& instrument) {
    if (instrument.detune == 0.0f) return {Oscillator(instrument, 0.0f, 1.0f)};
    std::vector<Oscillator> copies;
    // Five copies at 0.45 have a power of 5 * 0.2025, about 1, and so are roughly as loud as the
    // single oscillator.
    for (const float place : {-1.0f, -0.45f, 0.0f, 0.55f, 1.0f}) copies.emplace_back(instrument, place, 0.45f);
    return copies;
}

// A product of separate curves, so a release that starts during the attack or decay goes on from
// the level reached, without a jump. The release is squared: halfway through, a quarter of the
// level is left.
float Envelope(const Instrument& instrument, float time, float noteLength) {
    const float rise = std::min(time / instrument.attack, 1.0f);
    const float released = std::clamp(1.0f - (time - noteLength) / instrument.release, 0.0f, 1.0f);
    if (!instrument.decay) return rise * released * released;
    const float fall = std::exp(-kDecayFall * std::max(time - instrument.attack, 0.0f) / *instrument.decay);
    // `fall` goes from 1 to 0 and the level from 1 to `sustain`. With a sustain of 0.5, it is
    // about 0.505 once `decay` seconds have passed.
    return rise * released * released * std::lerp(instrument.sustain, 1.0f, fall);
}

float Tremolo(Wobble tremolo, float time) {
    // Starts at full volume and dips to 1 - depth, never rising above 1.
    return tremolo.depth > 0.0f ? 1.0f - tremolo.depth * 0.5f * (1.0f - std::cos(kTurn * tremolo.rate * time)) : 1.0f;
}

float PitchAt(const Instrument& instrument, const Note& note, float time) {
    const float semitones = instrument.vibrato.depth * std::sin(kTurn * instrument.vibrato.rate * time);
    // A note's own pitch replaces the instrument's sweep, but vibrato bends either.
    return note.pitch.value_or(instrument.pitch.At(time, note.length)) * std::exp2(semitones / kSemitonesPerOctave);
}

Frame Distort(Frame frame, float drive) {
    // Dividing by tanh(drive) keeps an input of 1 at 1. A drive of 0 would divide by zero, which
    // is why RenderNote tests it first.
    return Frame(std::tanh(frame.x * drive), std::tanh(frame.y * drive)) / std::tanh(drive);
}

}  // namespace

Track RenderNote(const Instrument& instrument, const Note& note) {
    std::vector<Oscillator> oscillators = MakeOscillators(instrument);
    Filter lowpass(instrument.resonance);
    Filter highpass(instrument.resonance);
    Track track(FramesIn(note.length + instrument.release));
    float pitch = 0.0f;
    for (std::size_t i = 0; i < track.size(); ++i) {
        const float time = static_cast<float>(i) / kSampleRate;
        // Frame 0 is included, so pitch and cutoffs are set before their first use.
        if (i % kControlFrames == 0) {
            pitch = PitchAt(instrument, note, time);
            if (instrument.lowpass) lowpass.SetCutoff(instrument.lowpass->At(time, note.length));
            if (instrument.highpass) highpass.SetCutoff(instrument.highpass->At(time, note.length));
        }
        const float level = Envelope(instrument, time, note.length);
        Frame frame{};
        for (Oscillator& oscillator : oscillators) frame += oscillator.Next(pitch, level);
        if (instrument.lowpass) frame = lowpass.Low(frame);
        if (instrument.highpass) frame = highpass.High(frame);
        // Comes before the distortion, so a note loses its grit as it fades.
        frame *= level * Tremolo(instrument.tremolo, time);
        track[i] = instrument.drive > 0.0f ? Distort(frame, instrument.drive) : frame;
    }
    return track;
}

}  // namespace sounds
