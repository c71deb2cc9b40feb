#pragma once

#include <string>
#include <vector>

#include "engine/content/Node.h"
#include "sounds/Recipe.h"

namespace sounds {

// Turns a layer's pattern into notes. A pattern has one word for each step:
//
//     A4 F#3 Bb2   that note              x o   the instrument's own pitch, hard and soft
//     1 2 3 ...    a tone of the bar's chord, counting on into higher octaves
//     *            the whole chord        -     holds the step before        .   rests        |   is only for the eye
class Score {
public:
    // The score of a sound effect: its patterns play once, and their steps are seconds.
    Score() = default;
    // The score of a piece of music: its patterns repeat, and their steps are beats. `chords` has one for each bar,
    // and repeats too.
    Score(double beat, int bars, const engine::Node& chords);

    double Length() const;
    std::vector<Note> Notes(const engine::Node& layer) const;

private:
    struct Pattern {
        engine::Node source;
        std::vector<std::string> words;
        double step;  // seconds
        float gate;   // the share of a note's last step for which it is held
        int octave;
    };

    void Play(const Pattern& pattern, double from, int steps, std::vector<Note>& notes) const;
    std::vector<int> Keys(const std::string& word, double time, const engine::Node& source) const;
    double BarLength() const;

    double _beat = 1.0;
    int _bars = 0;
    std::vector<std::vector<int>> _chords;
};

// Reads a number that must lie in a range.
float ReadNumber(const engine::Node& node, float low, float high);
float ReadNumber(const engine::Node& map, const char* key, float low, float high, float otherwise);

}  // namespace sounds
