/*
 * Turns the text patterns of a recipe into timed notes, and reads numbers that must lie in a
 * range. Notes gathers a layer's settings into a Pattern and decides which stretches of time it
 * fills; Play walks the steps of one stretch, and Keys turns a pitched word into one key or
 * several, which become frequencies. Steps are scaled by `_beat`, which is 1 in a default Score,
 * so that they are plain seconds there.
 */
#include "sounds/Score.h"

#include <cmath>
#include <iterator>
#include <sstream>

#include <fmt/core.h>

namespace sounds {

using engine::Node;

namespace {

constexpr int kBeatsPerBar = 4;
constexpr int kOctave = 12;  // keys are semitones above C0
// A is 9 semitones above C, and 4 * 12 + 9 = 57.
constexpr int kKeyOfA4 = 57;
constexpr float kPitchOfA4 = 440.0f;
constexpr float kSoftStrength = 0.45f;
constexpr float kLongestNote = 30.0f;

// Bar marks go before anything counts the words, so they take no time. An empty list is refused
// because Play takes step numbers modulo its size.
std::vector<std::string> Words(const Node& text) {
    std::istringstream stream(text.Text());
    std::vector<std::string> words(std::istream_iterator<std::string>(stream), {});
    std::erase(words, "|");
    if (words.empty()) text.Expected("notes");
    return words;
}

int ParseKey(const std::string& name, const Node& source) {
    // The position in this string is the semitone, with blanks where the black keys lie. Bb2 is 11
    // - 1 + 2 * 12 = 34.
    const std::size_t letter = std::string_view("C D EF G A B").find(name.front());
    // For a name of one letter this is empty, and the check for a final digit then refuses the
    // name.
    const std::string accidental = name.substr(1, name.size() - 2);
    const bool isAccidentalKnown = accidental.empty() || accidental == "#" || accidental == "b";
    if (letter == std::string_view::npos || !std::isdigit(name.back()) || !isAccidentalKnown) {
        source.Fail(fmt::format("'{}' is not a note", name));
    }
    return static_cast<int>(letter) + (accidental == "#") - (accidental == "b") + (name.back() - '0') * kOctave;
}

float PitchOf(int key) {
    return kPitchOfA4 * std::exp2(static_cast<float>(key - kKeyOfA4) / kOctave);
}

}  // namespace

float ReadNumber(const Node& node, float low, float high) {
    const float value = node.AsFloat();
    // Written as a negation so that NaN, which fails every comparison, is refused as well.
    if (!(value >= low && value <= high)) node.Expected(fmt::format("a number from {} to {}", low, high));
    return value;
}

// `otherwise` is returned as it is, without a check against the range.
float ReadNumber(const Node& map, const char* key, float low, float high, float otherwise) {
    const Node* node = map.Find(key);
    return node ? ReadNumber(*node, low, high) : otherwise;
}

Score::Score(double beat, int bars, const Node& chords) : _beat(beat), _bars(bars) {
    for (const Node& chord : chords.Items()) {
        std::vector<int>& keys = _chords.emplace_back();
        for (const std::string& word : Words(chord)) keys.push_back(ParseKey(word, chord));
    }
}

double Score::BarLength() const {
    return _beat * kBeatsPerBar;
}

double Score::Length() const {
    return _bars * BarLength();
}

std::vector<Note> Score::Notes(const Node& layer) const {
    const double start = ReadNumber(layer, "at", 0.0f, kLongestNote, 0.0f) * _beat;
    const Node* text = layer.Find("notes");
    // Without a pattern the layer is a single note at the instrument's own pitch. Its `length` is
    // in seconds even in music, where `at` counts beats.
    if (!text) return {{start, ReadNumber(layer.Require("length"), 0.001f, kLongestNote)}};

    const Pattern pattern{*text, Words(*text), ReadNumber(layer.Require("step"), 0.001f, kLongestNote) * _beat,
                          ReadNumber(layer, "gate", 0.01f, 32.0f, 1.0f),
                          static_cast<int>(ReadNumber(layer, "octave", -4.0f, 4.0f, 0.0f))};
    // Rounded, because a step such as a third of a beat has no exact value and cutting off could
    // lose the last step. At a tempo of 120, two bars of half-beat steps are 4 / 0.25 = 16.
    const auto stepsIn = [&](int bars) { return static_cast<int>(std::lround(bars * BarLength() / pattern.step)); };
    std::vector<Note> notes;
    if (const Node* stretches = layer.Find("bars")) {
        for (const Node& stretch : stretches->Items()) {
            if (stretch.Items().size() != 2) stretch.Expected("[first bar, last bar]");
            const float first = ReadNumber(stretch.Items()[0], 1.0f, static_cast<float>(_bars));
            const float last = ReadNumber(stretch.Items()[1], first, static_cast<float>(_bars));
            // Bars count from 1 and the last one is included: [5, 8] starts four bars in and lasts
            // four bars. The pattern begins afresh with each stretch.
            Play(pattern, start + (first - 1.0f) * BarLength(), stepsIn(static_cast<int>(last - first) + 1), notes);
        }
    } else {
        // Music repeats the pattern until the piece is full; an effect, which has no bars, plays
        // each word once.
        Play(pattern, start, _bars > 0 ? stepsIn(_bars) : static_cast<int>(pattern.words.size()), notes);
    }
    return notes;
}

void Score::Play(const Pattern& pattern, double from, int steps, std::vector<Note>& notes) const {
    const auto wordAt = [&](int step) -> const std::string& { return pattern.words[step % pattern.words.size()]; };
    for (int step = 0; step < steps; ++step) {
        const std::string& word = wordAt(step);
        // A hold makes no note of its own, since the note before it has already counted it below.
        if (word == "." || word == "-") continue;
        // The holds may run on into the next repeat of the pattern, but not past the end of the
        // stretch.
        int held = 0;
        while (step + held + 1 < steps && wordAt(step + held + 1) == "-") ++held;
        const double start = from + step * pattern.step;
        // The gate shortens or stretches only the last step: one hold, a gate of 0.5 and steps of
        // 0.25 seconds give 1.5 * 0.25 = 0.375 seconds.
        const auto length = static_cast<float>((static_cast<float>(held) + pattern.gate) * pattern.step);
        if (word == "x" || word == "o") {
            notes.push_back({start, length, std::nullopt, word == "x" ? 1.0f : kSoftStrength});
            continue;
        }
        // Half a step in, so that rounding cannot put a downbeat in the bar before.
        for (const int key : Keys(word, start + pattern.step / 2, pattern.source)) {
            notes.push_back({start, length, PitchOf(key + pattern.octave * kOctave)});
        }
    }
}

std::vector<int> Score::Keys(const std::string& word, double time, const Node& source) const {
    const bool isChordTone = word.size() == 1 && word[0] >= '1' && word[0] <= '9';
    if (!isChordTone && word != "*") return {ParseKey(word, source)};
    if (_chords.empty()) source.Fail(fmt::format("'{}' needs the recipe to have chords", word));

    // `time` counts from the start of the piece, so a layer that enters late still meets the chord
    // of its bar. With four chords, the fifth bar has the first one again.
    const std::vector<int>& chord = _chords[static_cast<std::size_t>(time / BarLength()) % _chords.size()];
    if (!isChordTone) return chord;
    // In a chord of three tones, 5 gives 4 / 3 = 1 octave and a remainder of 1: the second tone,
    // an octave up.
    const auto [octaves, tone] = std::div(word[0] - '1', static_cast<int>(chord.size()));
    return {chord[tone] + octaves * kOctave};
}

}  // namespace sounds
