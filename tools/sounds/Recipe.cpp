/*
 * Turns a parsed document into a Recipe, checking numbers against their ranges on the way.
 * Recipe::Read takes the settings of the whole sound first, then builds the Score, and only then
 * reads the layers, because each layer asks that Score for its notes. Without a tempo the Score
 * stays the default one, and `beat` and `loopLength` keep their defaults. Sweep::At belongs to a
 * later stage: it is evaluated again and again while a note is rendered.
 */
#include "sounds/Recipe.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Enum.h"
#include "sounds/Score.h"

namespace sounds {

using engine::Node;

namespace {

// Above zero, because Sweep::At divides by `from` and moves by ratios.
constexpr float kLowestFrequency = 10.0f;
constexpr float kHighestFrequency = 18000.0f;
// Above zero too: attack, decay, release and the seconds of a sweep all end up as divisors.
constexpr float kShortestTime = 0.0005f;
constexpr float kLongestTime = 30.0f;
constexpr double kSecondsPerMinute = 60.0;

// A missing key gives nullopt rather than a default, so that a filter nobody asked for is left out
// altogether.
std::optional<Sweep> ReadSweep(const Node& layer, const char* key) {
    const Node* node = layer.Find(key);
    if (!node) return std::nullopt;
    const auto frequency = [](const Node& value) { return ReadNumber(value, kLowestFrequency, kHighestFrequency); };
    // Equal ends make the ratio in Sweep::At 1, so the frequency stands still.
    if (node->IsScalar()) return Sweep{frequency(*node), frequency(*node)};

    const auto items = node->Items();
    if (items.size() != 2 && items.size() != 3) node->Expected("a frequency, [from, to] or [from, to, seconds]");
    Sweep sweep{frequency(items[0]), frequency(items[1])};
    if (items.size() == 3) sweep.seconds = ReadNumber(items[2], kShortestTime, kLongestTime);
    return sweep;
}

// A missing key gives a depth of 0, which leaves the sound unchanged.
Wobble ReadWobble(const Node& layer, const char* key, float deepest) {
    const Node* node = layer.Find(key);
    if (!node) return {};
    if (node->Items().size() != 2) node->Expected("[rate, depth]");
    return {ReadNumber(node->Items()[0], 0.0f, 1000.0f), ReadNumber(node->Items()[1], 0.0f, deepest)};
}

Instrument ReadInstrument(const Node& layer) {
    Instrument instrument;
    const Node& waveName = layer.Require("wave");
    const auto wave = engine::EnumFromName<Wave>(waveName.Text());
    if (!wave) waveName.Expected("Sine, Triangle, Saw, Square or Noise");
    instrument.wave = *wave;
    instrument.pitch = ReadSweep(layer, "pitch").value_or(instrument.pitch);
    instrument.detune = ReadNumber(layer, "detune", 0.0f, 100.0f, 0.0f);
    instrument.vibrato = ReadWobble(layer, "vibrato", 12.0f);
    // No deeper than 1, where the volume just touches zero at the bottom of each swing.
    instrument.tremolo = ReadWobble(layer, "tremolo", 1.0f);
    instrument.ring = ReadWobble(layer, "ring", 4.0f);
    instrument.drive = ReadNumber(layer, "drive", 0.0f, 20.0f, 0.0f);
    instrument.lowpass = ReadSweep(layer, "lowpass");
    instrument.highpass = ReadSweep(layer, "highpass");
    instrument.resonance = ReadNumber(layer, "resonance", 0.0f, 1.0f, 0.0f);
    instrument.attack = ReadNumber(layer, "attack", kShortestTime, kLongestTime, instrument.attack);
    // Left empty if absent, because Envelope then holds the level and takes no notice of
    // `sustain`.
    if (const Node* decay = layer.Find("decay")) instrument.decay = ReadNumber(*decay, kShortestTime, kLongestTime);
    instrument.sustain = ReadNumber(layer, "sustain", 0.0f, 1.0f, 0.0f);
    instrument.release = ReadNumber(layer, "release", kShortestTime, kLongestTime, instrument.release);
    return instrument;
}

Layer ReadLayer(const Node& layer, const Score& score) {
    // Holds the keys read by ReadInstrument and Score::Notes as well as those below, so a new key
    // in either place belongs here too.
    layer.AllowKeys({"wave",      "pitch",  "detune", "vibrato", "tremolo", "ring", "drive",  "lowpass", "highpass",
                     "resonance", "attack", "decay",  "sustain", "release", "at",   "length", "notes",   "step",
                     "gate",      "octave", "bars",   "gain",    "pan",     "echo", "reverb", "duck"});
    return {.instrument = ReadInstrument(layer),
            .notes = score.Notes(layer),
            .gain = ReadNumber(layer, "gain", 0.0f, 10.0f, 1.0f),
            .pan = ReadNumber(layer, "pan", -1.0f, 1.0f, 0.0f),
            .echo = ReadNumber(layer, "echo", 0.0f, 1.0f, 0.0f),
            .reverb = ReadNumber(layer, "reverb", 0.0f, 1.0f, 0.0f),
            .duck = ReadNumber(layer, "duck", 0.0f, 1.0f, 0.0f)};
}

}  // namespace

// Equal times give equal ratios: from 200 to 800 Hz in 1 second, the sweep is at 200 * 4^0.5 = 400
// Hz after half a second. The cap at 1 holds it at `to` from then on.
float Sweep::At(float time, float noteLength) const {
    return from * std::pow(to / from, std::min(time / seconds.value_or(noteLength), 1.0f));
}

Recipe Recipe::Read(const Node& file) {
    file.AllowKeys({"loudness", "echoTime", "echoFeedback", "reverbTime", "tempo", "bars", "chords", "layers"});
    Recipe recipe;
    recipe.loudness = ReadNumber(file, "loudness", -60.0f, -6.0f, recipe.loudness);
    recipe.echoTime = ReadNumber(file, "echoTime", 0.01f, 2.0f, recipe.echoTime);
    // Kept below 1, so that each repeat is weaker than the one before and the echoes die out.
    recipe.echoFeedback = ReadNumber(file, "echoFeedback", 0.0f, 0.8f, recipe.echoFeedback);
    recipe.reverbTime = ReadNumber(file, "reverbTime", 0.1f, 8.0f, recipe.reverbTime);

    Score score;
    if (const Node* tempo = file.Find("tempo")) {
        // A tempo of 120 makes a beat of 0.5 seconds.
        recipe.beat = kSecondsPerMinute / ReadNumber(*tempo, 30.0f, 300.0f);
        // With a tempo, echoTime counts beats: 0.5 at a tempo of 120 becomes 0.25 seconds. The
        // range above applies to the number before this scaling.
        recipe.echoTime *= static_cast<float>(recipe.beat);
        const Node* chords = file.Find("chords");
        score = Score(recipe.beat, static_cast<int>(ReadNumber(file.Require("bars"), 1.0f, 128.0f)),
                      chords ? *chords : Node());
        recipe.loopLength = score.Length();
    }
    for (const Node& layer : file.Require("layers").Items()) recipe.layers.push_back(ReadLayer(layer, score));
    if (recipe.layers.empty()) file.Fail("a sound needs a layer");
    return recipe;
}

}  // namespace sounds
